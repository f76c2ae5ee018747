#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/sprite.h"

namespace game {

// The flash of a hit: a star that swells and fades out over DURATION seconds from the moment it
// enters the scene, then reports `destroyed` and goes at the end of the frame, or, when it is
// `reused`, reports `finished` instead and waits for its keeper to take it out of the tree and
// `restart` it later. It has no particles; an effect scale sizes it.
class HitEffect : public engine::Sprite {
public:
    static constexpr double DURATION = 0.18;
    static constexpr double START_SCALE = 0.5;
    static constexpr double END_SCALE = 1.2;

    explicit HitEffect(std::string name = "HitEffect");

    std::string picture;  // loaded as it enters the tree, unless it has a texture
    double effect_scale = 1.0;
    bool reused = false;

    double elapsed() const { return elapsed_; }
    // From the start again, as a new flash: the next entry into the tree shows it.
    void restart();

    engine::Signal<> destroyed;
    engine::Signal<HitEffect*> finished;  // a reused flash is done

protected:
    void _enter_tree() override;
    void _process(double delta) override;

private:
    void show_at(double progress);

    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace game
