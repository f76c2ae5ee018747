#pragma once

#include "engine/core/signal.h"
#include "game/singletons/panel_names.h"

namespace game {

// What the screens that enter or leave a run need of the fade cover "PanelInOutGame": the
// leaving side opens it by name, plays it in and changes scene on `animation_in_completed`; the
// cover lives in UI's layer across the change, and the arriving side plays it out, after which
// it closes itself.
class FadeCover {
public:
    static constexpr const char* PANEL_NAME = panel_names::FADE_COVER;

    virtual ~FadeCover() = default;
    virtual void play_anim_in() = 0;
    virtual void play_anim_out() = 0;

    engine::Signal<> animation_in_completed;
    engine::Signal<> animation_out_completed;
};

}  // namespace game
