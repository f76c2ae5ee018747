#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/math/vector2.h"

namespace engine {
class BaseButton;
class Engine;
}  // namespace engine

namespace game {

// The pilot's finger: it taps a button as a player does, through the engine's input. A tap
// lands on the middle of the button's rectangle on the screen, a touch down on one frame and
// its lift on the next, and only when a player could make it there: the button shows, is
// enabled, can take input now (not held by a pause) and nothing lies over that point.
class Finger {
public:
    explicit Finger(engine::Engine& engine) : engine_(engine) {}

    // Empty when `button` can be tapped now; else why not, in a few words.
    std::string why_not(const engine::BaseButton& button) const;
    // Touches `button` down (the lift follows at the next `lift`); false, touching nothing, when
    // it cannot be tapped now or a touch is still down.
    bool tap(engine::BaseButton& button);
    // Lifts a finger that is down; call once a frame.
    void lift();

    // The middle of a button's rectangle on the screen.
    static engine::Vector2 middle_of(const engine::BaseButton& button);

private:
    engine::Engine& engine_;
    bool down_ = false;
    engine::Vector2 at_;
};

}  // namespace game
