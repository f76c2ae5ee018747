/*
 * Shows one wrapped label whose text set_element replaces on each call, using the challenge that
 * ChallengeService finds for an element and its reward type.
 */
#include "game/UINew/select/locked_panel.h"

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/challenges/challenge_data.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

LockedPanel::LockedPanel() : engine::PanelContainer("LockedPanel") {
    add_theme_stylebox_override("panel", panel_look::board());
    description_ = add_board_label(this, "Description", text_size::DESCRIPTION);
    description_->set_autowrap(true);
    // set_element stores text that is already translated, or a bare key as a fallback.
    description_->set_auto_translate(false);
}

void LockedPanel::set_element(const ItemParentData& element, RewardType reward_type) {
    const auto* challenges = service<ChallengeService>(*this);
    const auto* text = service<Text>(*this);
    auto challenge =
        challenges ? challenges->find_challenge_from_reward(reward_type, element) : nullptr;
    // Without a challenge, or without the service that finds it, the translated NOT_SET is shown;
    // without Text, the key itself.
    if (!challenge || !text) {
        description_->set_text(text ? text->text("NOT_SET") : "NOT_SET");
        return;
    }
    description_->set_text(text->text(challenge->description, challenge->get_desc_args(*text)));
}

}  // namespace game
