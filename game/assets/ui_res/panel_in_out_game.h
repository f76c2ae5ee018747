#pragma once

#include "engine/ui/control.h"
#include "game/singletons/fade_cover.h"

namespace engine {
class AnimationPlayer;
class ColorRect;
}  // namespace engine

namespace game {

// The fade cover "PanelInOutGame": a dark screen with our turning gear that hides a scene change
// into or out of a run (see FadeCover). It takes every tap while it covers, and a fade stands
// still while the window is out of focus, so it never finishes unseen.
class PanelInOutGame : public engine::Control, public FadeCover {
public:
    static constexpr double FADE_TIME = 0.4;

    PanelInOutGame();

    // Closes itself through UI once it has faded out.
    bool close_self = true;

    void play_anim_in() override;
    void play_anim_out() override;

    engine::AnimationPlayer* animation() const { return animation_; }

protected:
    void _enter_tree() override;

private:
    void on_animation_finished(const std::string& name);

    engine::ColorRect* cover_ = nullptr;
    engine::AnimationPlayer* animation_ = nullptr;
};

}  // namespace game
