#pragma once

#include "engine/core/signal.h"
#include "game/singletons/panel_names.h"

namespace game {

// The revive offer as the player's death waits on it, opened by name (`NAME`); the revive panel
// is the one the game shows. However the offer ends it emits `game_revive` once and closes; the
// player then reads `death`.
class RevivePrompt {
public:
    static constexpr const char* NAME = panel_names::REVIVE;

    RevivePrompt() = default;
    RevivePrompt(const RevivePrompt&) = delete;
    RevivePrompt& operator=(const RevivePrompt&) = delete;
    virtual ~RevivePrompt() = default;

    // Whether a rewarded ad may pay for this revive (once a run).
    virtual void set_ad_button_visible(bool flag) = 0;

    // The answer: true until a revive succeeds.
    bool death = true;
    engine::Signal<> game_revive;
};

}  // namespace game
