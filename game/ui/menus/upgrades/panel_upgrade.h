#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/items/upgrade_data.h"
#include "game/ui/menus/ingame/choice_board.h"

namespace engine {
class Button;
}

namespace game {

// The level-up choice ("UI/UpgradesUI"): three upgrade cards drawn for the level. Until its
// cards can be picked it takes the first card itself, a frame after showing them: it emits
// `upgrade_selected` with it (with none when nothing could be drawn) and hides.
class PanelUpgrade : public ChoiceBoard {
public:
    static constexpr int NB_CARDS = 3;

    PanelUpgrade();

    void show_upgrade_options(int64_t level, int64_t levelUpCount = 0, bool is_start_buff = false);
    // The middle card takes the focus.
    void focus();

    const std::vector<std::shared_ptr<UpgradeData>>& options() const { return options_; }
    // The claim-all button, shown by the start buff.
    engine::Button* _ad_cliam_button = nullptr;

    engine::Signal<std::shared_ptr<UpgradeData>> upgrade_selected;
    engine::Signal<std::vector<std::shared_ptr<UpgradeData>>> upgrade_selected_all;

private:
    engine::Task<> take_first_card();

    std::vector<std::shared_ptr<UpgradeData>> options_;
};

}  // namespace game
