/*
 * Reveals the rewards of a chest opening and offers to pay for another without leaving the panel.
 * open takes the chest id and the first rewards from the message; start_reveal hands them to the
 * reveal child, whose completion signal decides whether the again button appears. A press on it
 * opens the chest through ChestDraws and goes back to start_reveal, so the cycle can repeat.
 * shown_ collects the rewards of all rounds until on_close plays their animations.
 */
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward_anim.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/currencies.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelChestReward::PanelChestReward(const char* name, bool ten) : engine::Control(name), ten_(ten) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 920});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("CHEST_REWARD_TITLE");
    reveal_ = parts.column->add_child(std::make_unique<PanelChestRewardAnim>());
    again_ = parts.column->add_child(std::make_unique<MyMenuButton>("BtnAgain"));
    again_->set_custom_minimum_size({0, 100});
    again_->add_theme_font_size_override("font_size", text_size::LEAD);
    // Hidden until a reveal has finished and another opening is allowed.
    again_->hide();
}

void PanelChestReward::_ready() {
    reveal_->anim_complete.connect(this, &PanelChestReward::on_anim_complete);
    reveal_->panel_close_event.connect(this, &PanelChestReward::on_close);
    again_->pressed.connect(this, &PanelChestReward::on_again);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

const GameDRShopChest* PanelChestReward::row() const {
    const auto* chests = service<ChestDraws>(*this);
    return chests ? chests->chest_row(chest_id_) : nullptr;
}

void PanelChestReward::open(const engine::Dictionary& msg) {
    // Must be set before row() is called, which looks the chest up by this id.
    chest_id_ = msg.get("chest_id", 0).to_int();
    in_tutorial_ = msg.get("in_tutorial", false).to_bool();
    const GameDRShopChest* chest = row();
    if (chest) {
        const auto* text = service<Text>(*this);
        // Any currency other than gold is labelled as crystals.
        const char* currency =
            chest->cost_currency == Currencies::REWARD_ID_GOLD ? "SHOP_TOKENS" : "SHOP_CRYSTALS";
        again_->set_text(
            text ? text->text("CHEST_AGAIN", {std::to_string(chest->price),
                                              engine_of(*this).translation().tr(currency)})
                 : "");
    }
    // Runs even when the chest row is missing: the rewards are still shown, but no further opening
    // is offered.
    start_reveal(reward_cells::rows_of(msg));
}

// Hiding the button first prevents another opening while this reveal runs. The rewards are
// appended, not replaced: ten entries followed by ten more leave twenty for on_close.
void PanelChestReward::start_reveal(const RewardEntries& rewards) {
    again_->hide();
    shown_.insert(shown_.end(), rewards.begin(), rewards.end());
    const GameDRShopChest* chest = row();
    reveal_->open(rewards, chest && chest->cost_currency == Currencies::REWARD_ID_DIAMOND);
}

bool PanelChestReward::again_allowed() const {
    const GameDRShopChest* chest = row();
    const auto* chests = service<ChestDraws>(*this);
    if (!chest || !chests || in_tutorial_) return false;
    // A single opening can be repeated for diamonds only, so a single gold chest gets no button
    // even if the player can pay. A ten-fold chest passes here with either currency and depends on
    // can_pay.
    if (!ten_ && chest->cost_currency != Currencies::REWARD_ID_DIAMOND) return false;
    return chests->can_pay(*chest);
}

void PanelChestReward::on_anim_complete() { again_->set_visible(again_allowed()); }

void PanelChestReward::on_again() {
    auto* chests = service<ChestDraws>(*this);
    // Checked again at the press, because the balance may have changed since the button appeared.
    if (!chests || !again_allowed()) return;
    // Paid, drawn, granted and reported before the reveal starts.
    if (std::optional<ChestOpening> opening = chests->open(chest_id_, ChestDraws::Payment::PRICE))
        start_reveal(opening->rewards);
}

// The control that closes changes with the stage: the skip button while a reveal runs and shows
// it, otherwise the close button. Callers should ask each time and not keep the pointer.
engine::BaseButton* PanelChestReward::close_control() const {
    return reveal_->is_revealing() && reveal_->skip_button()->is_visible()
               ? reveal_->skip_button()
               : reveal_->close_button();
}

void PanelChestReward::on_close() {
    // Keeps a repeated close event from playing the reward animations twice.
    if (closed_) return;
    closed_ = true;
    if (auto* rewards = service<RewardManger>(*this)) {
        for (const RewardEntry& entry : shown_)
            rewards->play_anim_by_reward_id(entry.id, entry.amount);
    }
    auto* tutorials = service<TutorialManager>(*this);
    // Ends the currency tutorial if it is the one running; other tutorials are left alone.
    if (tutorials && tutorials->in_tutorial(TutorialManager::CURRENCY))
        tutorials->clear_moduel_tutorial();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
