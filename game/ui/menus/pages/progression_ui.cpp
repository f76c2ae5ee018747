/*
 * Lists the challenges in a grid and shows the one under focus or pointer on a card below. The
 * grid is filled once, in _ready(), from the challenge service and the player's progress; after
 * that its cell signals drive the card.
 */
#include "game/ui/menus/pages/progression_ui.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/assets/ui_widget/inventory_element.h"
#include "game/challenges/challenge_data.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/pages/challenge_and_reward_ui.h"

namespace game {

ProgressionUI::ProgressionUI() : engine::VBoxContainer("ProgressionUI") {
    add_theme_constant_override("separation", 32);
    grid_ = add_new<Inventory>("Inventory");
    grid_->set_columns(5);
    grid_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    card_ = add_child(std::make_unique<ChallengeAndRewardUI>());
    back_ = add_new<MyMenuButton>("BackButton", "MENU_BACK");
    back_->add_theme_font_size_override("font_size", text_size::ACTION);
    back_->set_custom_minimum_size({420, 110});
    back_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    back_->pressed.connect(this, [this] { back_button_pressed.emit(); });
}

void ProgressionUI::_ready() {
    const auto* challenges = service<ChallengeService>(*this);
    const auto* progress = service<ProgressData>(*this);
    // Without both services the grid stays empty and its signals unconnected.
    if (!challenges || !progress) return;
    const auto& completed = progress->challenges_completed;
    std::vector<std::shared_ptr<ItemParentData>> listed;
    for (const auto& challenge : challenges->challenges) {
        // Challenges that reward a difficulty get no cell.
        if (!challenge || challenge->reward_type == RewardType::DIFFICULTY) continue;
        // Written into the shared challenge object itself, so other holders see it too. It is set
        // before the grid receives the list, and a challenge completed later keeps its old flag
        // until this runs again.
        challenge->is_locked =
            std::find(completed.begin(), completed.end(), challenge->my_id) == completed.end();
        listed.push_back(challenge);
    }
    grid_->set_elements(listed);
    // An item that is not a challenge casts to null, which set_challenge() ignores, so the card
    // keeps its last challenge.
    const auto show = [this](InventoryElement* cell) {
        if (cell) card_->set_challenge(std::dynamic_pointer_cast<ChallengeData>(cell->item));
    };
    grid_->element_focused.connect(this, show);
    grid_->element_hovered.connect(this, show);
}

// Focus starts on Back, not on a cell, so this call does not itself fill the card.
void ProgressionUI::init() { back_->grab_focus(); }

}  // namespace game
