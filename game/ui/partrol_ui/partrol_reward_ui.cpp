/*
 * Builds the patrol reward popup and runs it from message to fly-in. The constructor lays out a
 * grid of rewards under one full-screen button; open() turns each message into hidden items and
 * adds the amounts to running totals, then starts a reveal that shows the new items one by one. A
 * tap leads to close_popup(), which closes the panel and hands the totals to the reward manager
 * for the top bar animation. Pieces are shown as items but take no part in the totals.
 */
#include "game/ui/partrol_ui/partrol_reward_ui.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 900;
constexpr int COLUMNS = 4;
constexpr double EXP_REWARD_ID = -1;  // experience has no reward row: its own icon
constexpr const char* EXP_ICON = "res://ui/rewards/icon_exp.svg";

}  // namespace

PartrolRewardUi::PartrolRewardUi() : PartrolRewardUi(NAME, "PATROL_REWARD_TITLE") {}

PartrolRewardUi::PartrolRewardUi(const char* name, const char* title_key) : engine::Control(name) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Board", .width = PANEL_WIDTH});
    board_ = parts.board;
    auto* title = add_board_label(parts.column, "Title", 56, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text(title_key);
    auto* grid = parts.column->add_new<engine::GridContainer>("Items");
    grid->set_columns(COLUMNS);
    grid->add_theme_constant_override("h_separation", 24);
    grid->add_theme_constant_override("v_separation", 24);
    grid->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* hint = add_board_label(parts.column, "Hint", panel_look::SMALL_BODY_FONT);
    hint->set_auto_translate(true);
    hint->set_text("PLAYER_LEVEL_UP_TAP");
    // Above everything: a tap anywhere closes.
    close_area_ = add_new<engine::Button>("PanelClose");
    close_area_->set_flat(true);
    close_area_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
}

void PartrolRewardUi::_ready() {
    close_area_->pressed.connect(this, &PartrolRewardUi::close_popup);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

engine::BaseButton* PartrolRewardUi::close_control() const { return close_area_; }

// The grid owns the new item, and items_ only keeps a raw pointer to it. The icon stays null when
// the id is not experience and there is no ResourceManager; the item is still filled and listed.
RewardItem* PartrolRewardUi::add_item(int64_t reward_id, int64_t amount, int64_t role_quality) {
    auto* grid = find_child("Items");
    auto* item = grid->add_child(std::make_unique<RewardItem>());
    std::shared_ptr<engine::Texture> icon;
    if (reward_id == static_cast<int64_t>(EXP_REWARD_ID)) {
        icon = engine_of(*this).textures().load(EXP_ICON);
    } else if (const auto* pictures = service<ResourceManager>(*this)) {
        icon = pictures->get_rewardIconTexture_by_reward_id(reward_id);
    }
    item->show_item(std::move(icon), std::to_string(amount), false, role_quality);
    // Hidden until reveal() reaches it, so rewards do not all appear at once.
    item->root()->hide();
    items_.push_back(item);
    return item;
}

void PartrolRewardUi::open(const engine::Dictionary& msg) {
    // A second message while it shows (another quick patrol) adds its rewards to these.
    const int64_t diamond = msg.get("diamond", 0).to_int();
    const int64_t gold = msg.get("gold", 0).to_int();
    const int64_t exper = msg.get("exper", 0).to_int();
    std::vector<RewardItem*> added;
    // Amounts of zero or less get no item: {"diamond": 0, "gold": 500, "exper": 20} adds gold,
    // then experience.
    if (diamond > 0) added.push_back(add_item(Currencies::REWARD_ID_DIAMOND, diamond, 0));
    if (gold > 0) added.push_back(add_item(Currencies::REWARD_ID_GOLD, gold, 0));
    if (exper > 0) added.push_back(add_item(static_cast<int64_t>(EXP_REWARD_ID), exper, 0));
    // The totals grow across messages, so 500 gold followed by 300 flies in as 800 on close.
    // Negative amounts are raised to 0 and cannot eat into what an earlier message added.
    diamond_ += std::max<int64_t>(0, diamond);
    gold_ += std::max<int64_t>(0, gold);
    exper_ += std::max<int64_t>(0, exper);
    const auto* characters = service<Characters>(*this);
    const engine::Variant pieces = msg.get("pieces");
    if (pieces.is_array()) {
        for (const engine::Variant& entry : pieces.as_array()) {
            // An entry needs at least an id and a count; shorter or non-array ones are skipped
            // without stopping the rest.
            if (!entry.is_array() || entry.as_array().size() < 2) continue;
            const int64_t character_id = entry.as_array()[0].to_int();
            const int64_t count = entry.as_array()[1].to_int();
            if (count <= 0) continue;
            // From here on the piece's reward id stands in for the character id, for the picture
            // as well as the quality.
            const int64_t reward_id = Characters::characterid_to_rewardpieceid(character_id);
            added.push_back(
                add_item(reward_id, count,
                         characters ? characters->get_character_role_quality(reward_id) : 0));
        }
    }
    // Each call reveals just the items it added, so a second message does not replay the first
    // one's animations.
    start(reveal(std::move(added)));
}

// Takes the list by value because the coroutine is still running after open() has returned and its
// local list is gone. Each item waits for the animation of the one before it.
engine::Task<> PartrolRewardUi::reveal(std::vector<RewardItem*> items) {
    co_await engine::wait_seconds(this, FIRST_REVEAL_DELAY);
    for (RewardItem* item : items) {
        item->root()->show();
        item->show_animation();
        co_await item->animation_complete;
    }
}

void PartrolRewardUi::close_popup() {
    // A second tap would otherwise close again and play the fly-ins twice.
    if (closed_) return;
    closed_ = true;
    // The amounts were granted with the collection; the fly-ins only show them arrive.
    auto* rewards = service<RewardManger>(*this);
    // Copied, like the service pointer above, before close() is called, so that nothing after it
    // reads this panel's members.
    const int64_t diamond = diamond_;
    const int64_t gold = gold_;
    const int64_t exper = exper_;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
    if (!rewards) return;
    if (diamond > 0) rewards->play_anim_with_index(RewardManger::INDEX_DIAMOND, diamond);
    if (gold > 0) rewards->play_anim_with_index(RewardManger::INDEX_GOLD, gold);
    if (exper > 0) rewards->play_anim_with_index(RewardManger::INDEX_EXP, exper);
}

}  // namespace game
