/*
 * Plays the reveal of rewards handed to it and lets the player roll again in place. open turns the
 * message into reward entries, and start_reveal clears the last round's headline and button before
 * passing the entries to the animation. When the animation reports its end, on_anim_complete
 * decides what to show. on_again feeds new rewards into start_reveal, so further rolls go round
 * the same path without reopening the panel.
 */
#include "game/assets/ui_res/gatcha/panel_gatcha_reward.h"

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward_anim.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/singletons/lottery.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelGatchaReward::PanelGatchaReward() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 920});
    board_ = parts.board;
    new_character_ =
        add_board_label(parts.column, "NewCharacter", text_size::TITLE, panel_look::ACCENT);
    new_character_->set_auto_translate(true);
    new_character_->set_text("GATCHA_NEW_ROBOT");
    new_character_->hide();
    reveal_ = parts.column->add_child(std::make_unique<PanelChestRewardAnim>());
    again_ = parts.column->add_child(std::make_unique<MyMenuButton>("BtnAgain"));
    again_->set_custom_minimum_size({0, 100});
    again_->add_theme_font_size_override("font_size", text_size::LEAD);
    again_->hide();
}

void PanelGatchaReward::_ready() {
    reveal_->anim_complete.connect(this, &PanelGatchaReward::on_anim_complete);
    reveal_->panel_close_event.connect(this, &PanelGatchaReward::on_close);
    again_->pressed.connect(this, &PanelGatchaReward::on_again);
    start(pop_in(this, board_));
}

void PanelGatchaReward::open(const engine::Dictionary& msg) {
    start_reveal(reward_cells::rows_of(msg));
}

void PanelGatchaReward::start_reveal(const RewardEntries& rewards) {
    // Kept for on_anim_complete, which no longer has the entries: ten entries give 10, so the
    // headline stays hidden.
    rolls_ = rewards.size();
    new_character_->hide();
    again_->hide();
    reveal_->open(rewards, true);
}

void PanelGatchaReward::on_anim_complete() {
    const auto* lottery = service<Lottery>(*this);
    const auto* text = service<Text>(*this);
    if (!lottery || !text) return;
    new_character_->set_visible(rolls_ == 1 && reveal_->new_character_unlocked());
    again_->set_visible(lottery->can_again());
    // The text follows the keys left after this roll: with 2 keys it is the key text with 2, with
    // none the diamond text with ROLL_PRICE.
    again_->set_text(lottery->keys() > 0
                         ? text->text("GATCHA_AGAIN_KEY", {std::to_string(lottery->keys())})
                         : text->text("GATCHA_AGAIN", {std::to_string(Lottery::ROLL_PRICE)}));
}

void PanelGatchaReward::on_again() {
    auto* lottery = service<Lottery>(*this);
    if (!lottery) return;
    // One price: a key when owned, else the diamonds; paid and granted before the reveal.
    if (auto rewards = lottery->again()) start_reveal(*rewards);
}

engine::BaseButton* PanelGatchaReward::close_control() const {
    // The skip button stands in for closing only while the reveal runs and that button is showing.
    return reveal_->is_revealing() && reveal_->skip_button()->is_visible()
               ? reveal_->skip_button()
               : reveal_->close_button();
}

void PanelGatchaReward::on_close() {
    // A repeated close event must not ask the UI service to close the panel twice.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
