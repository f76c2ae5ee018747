#pragma once

#include "game/singletons/panel_names.h"
#include "game/ui/partrol_ui/partrol_reward_ui.h"

namespace game {

// "panel_reward_ui": what a counter chest of the challenge panel paid, {"diamond", "gold",
// "exper", "pieces": [[character id, count], ...]}, revealed one reward after another like the
// patrol's popup. The chest grants and saves before it opens this; the popup only shows.
class PanelRewardUi : public PartrolRewardUi {
public:
    static constexpr const char* NAME = panel_names::COUNTER_CHEST_REWARD;

    PanelRewardUi() : PartrolRewardUi(NAME, "COUNTER_CHEST_REWARD_TITLE") {}
};

}  // namespace game
