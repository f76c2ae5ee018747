#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class Input;
}  // namespace engine

namespace game {

class RunScene;

// How the pilot walks in a wave: away from the nearest dangers (enemies and their shots), else
// toward the nearest pickup, and always back from the arena's edges. The way is pressed on the
// four move actions, as the joystick presses them, from a source of the pilot's own.
class Steering {
public:
    // Dangers nearer than this push the pilot away, the nearer the harder.
    static constexpr double DANGER_RADIUS = 420;
    // Shots count this many times more than bodies: they are fast and hurt at once.
    static constexpr double SHOT_WEIGHT = 2.5;
    // Within this distance of an edge the edge pushes back, the nearer the harder.
    static constexpr double EDGE_MARGIN = 220;
    // How hard the nearest pickup pulls, against a danger at the edge of its radius.
    static constexpr double PICKUP_PULL = 0.35;

    // What the way is worked out from, in the arena's coordinates.
    struct Surroundings {
        engine::Vector2 player;
        std::vector<engine::Vector2> bodies;  // enemies and bosses alive
        std::vector<engine::Vector2> shots;   // the enemies' shots in flight
        std::vector<engine::Vector2> pickups;
        engine::Vector2 arena_min;
        engine::Vector2 arena_max;
    };

    // The way to go, of length 1, or (0, 0) to stand.
    static engine::Vector2 way(const Surroundings& around);
    // What the pilot sees of the wave in `scene`.
    static Surroundings look(const RunScene& scene);

    explicit Steering(engine::Input& input);
    // Presses the move actions for `direction` (its length is the strength, at most 1).
    void press(engine::Vector2 direction);
    // Lets go of every move action.
    void release();

private:
    engine::Input& input_;
    uint64_t source_;
};

}  // namespace game
