/*
 * Fills a chest button's bar and count from one saved counter and, when the counter is full and
 * the chest is pressed, pays the reward. A Kind supplies the counter, the goal, the amounts and
 * the title, so both chests run the same code. A press goes from on_pressed, which checks the
 * goal, to claim, which pays, and ends in update_view. The widget does not watch its counter:
 * after a change made elsewhere the owner has to call update_view.
 */
#include "game/assets/ui_res/challenge/counter_chest.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/assets/ui_res/challenge/panel_reward_ui.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

// With this kind a counter of 10 pays 30 diamonds and draws pieces with a count of 2.
const CounterChest::Kind CounterChest::COMPLETION{"PanelChallengeCompletionRewardChest",
                                                  &CustomData::completed_daily_tasks,
                                                  10,
                                                  30,
                                                  2,
                                                  "TASK_COMPLETION_CHEST"};
const CounterChest::Kind CounterChest::ACCUMULATED_ADS{
    "PanelChallengeAccumAdsChest", &CustomData::accumulated_ad_rewards, 8, 50, 2, "TASK_ADS_CHEST"};

namespace {

constexpr const char* PICTURE = "res://ui/panels/zone_crate_3.svg";
constexpr double BAR_WIDTH = 200;

}  // namespace

// The chest keeps a reference to `kind`, not a copy, so the Kind has to outlive it; the two static
// ones do.
CounterChest::CounterChest(const Kind& kind) : engine::VBoxContainer(kind.name), kind_(kind) {
    add_theme_constant_override("separation", 6);
    auto* title = add_board_label(this, "Title", text_size::TAG);
    title->set_auto_translate(true);
    title->set_text(kind.title_key);
    chest_ = add_new<MyTextureButton>("Chest");
    chest_->set_expand(true);
    chest_->set_custom_minimum_size({SIZE, SIZE});
    chest_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    bar_ = add_new<engine::ProgressBar>("Bar");
    bar_->set_show_percentage(false);
    bar_->set_custom_minimum_size({BAR_WIDTH, 22});
    label_ = add_board_label(this, "Count", text_size::CAPTION);
}

void CounterChest::_ready() {
    chest_->set_normal_texture(engine_of(*this).textures().load(PICTURE));
    chest_->pressed.connect(this, &CounterChest::on_pressed);
    update_view();
}

// Applies the kind's member pointer to the CustomData service. Without that service the result is
// null, which progress() reads as 0 and claim() as nothing to pay.
CustomDataIntValue* CounterChest::counter() const {
    auto* counters = service<CustomData>(*this);
    return counters ? &(counters->*kind_.counter) : nullptr;
}

int64_t CounterChest::progress() const {
    const CustomDataIntValue* value = counter();
    return value ? value->value : 0;
}

void CounterChest::update_view() {
    // Capped at the goal: a counter of 13 with a goal of 10 shows "10/10" and a full bar.
    const int64_t shown = std::min(progress(), kind_.complete_progress);
    bar_->set_max(static_cast<double>(kind_.complete_progress));
    bar_->set_value(static_cast<double>(shown));
    label_->set_text(std::to_string(shown) + "/" + std::to_string(kind_.complete_progress));
}

void CounterChest::on_pressed() {
    if (progress() >= kind_.complete_progress) claim();
}

void CounterChest::claim() {
    CustomDataIntValue* value = counter();
    auto* characters = service<Characters>(*this);
    auto* rewards = service<RewardManger>(*this);
    // Checked before the counter is touched, so a missing service costs the player nothing.
    if (!value || !characters || !rewards) return;
    // Paid and written before anything shows it.
    value->set_value(0);
    // Drawn once and used twice: the pieces granted here are the ones listed in the message below.
    const auto pieces = characters->generate_random_pieces(kind_.character_piece_count);
    characters->add_random_pieces(pieces);
    rewards->gain_reward_by_id(Currencies::REWARD_ID_DIAMOND, kind_.diamonds_count, true, false);
    engine::Array shown_pieces;
    for (const auto& [character_id, count] : pieces)
        shown_pieces.emplace_back(engine::Array{character_id, count});
    engine::Dictionary msg;
    msg.set("diamond", kind_.diamonds_count);
    msg.set("gold", 0);
    msg.set("exper", 0);
    msg.set("pieces", std::move(shown_pieces));
    // Only the display depends on the UI service; the payout already stands.
    if (auto* ui = service<UI>(*this)) ui->open(PanelRewardUi::NAME, msg);
    update_view();
}

}  // namespace game
