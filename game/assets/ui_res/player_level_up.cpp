/*
 * Shows the levels a player has gained one after another and plays each level's power and diamond
 * fly-ins on a tap. The constructor builds the board and a full-screen tap button, `_ready` loads
 * the icons and starts the entrance, and `open` turns the message into a range of levels. From
 * then on `collect` drives the popup: it plays the fly-ins, moves `shown_level_` on and either
 * redraws through `show_level` or closes. The two amounts are held once for the whole range, so
 * each level on show uses those of the latest message.
 */
#include "game/assets/ui_res/player_level_up.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 760;
constexpr double ICON_SIZE = 120;
constexpr const char* DIAMOND_ICON = "res://ui/panels/crystal.svg";
constexpr const char* POWER_ICON = "res://ui/panels/power_battery.svg";

// One reward of a level: its icon over its amount.
engine::Label* reward_cell(engine::Node* row, const char* name) {
    auto* cell = row->add_new<engine::VBoxContainer>(name);
    // Both cells expand, so Diamond and Power share the width of the row.
    cell->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    auto* icon = cell->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // Only the amount label is handed back; `_ready` finds the icon later by its node path.
    return add_board_label(cell, "Amount", text_size::HEADING);
}

}  // namespace

PlayerLevelUpPanel::PlayerLevelUpPanel() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = PANEL_WIDTH});
    content_ = parts.board;
    auto* column = parts.column;

    auto* title = add_board_label(column, "Title", text_size::DISPLAY, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("PLAYER_LEVEL_UP_TITLE");
    level_ = add_board_label(column, "Level", text_size::TITLE);
    auto* rewards = column->add_new<engine::HBoxContainer>("Rewards");
    rewards->add_theme_constant_override("separation", 40);
    diamond_amount_ = reward_cell(rewards, "Diamond");
    power_amount_ = reward_cell(rewards, "Power");
    auto* hint = add_board_label(column, "Hint", text_size::HINT);
    hint->set_auto_translate(true);
    hint->set_text("PLAYER_LEVEL_UP_TAP");

    // Above everything: a tap anywhere collects.
    tap_ = add_new<engine::Button>("TapArea");
    tap_->set_flat(true);
    tap_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    tap_->pressed.connect(this, &PlayerLevelUpPanel::collect);
}

void PlayerLevelUpPanel::_ready() {
    auto& textures = engine_of(*this).textures();
    // The path repeats the node names given when the board was built. If a name changes on one
    // side only, the lookup yields null and the icon is left without a picture, with no error.
    if (auto* icon = dynamic_cast<engine::TextureRect*>(
            content_->get_node_or_null("Column/Rewards/Diamond/Icon")))
        icon->set_texture(textures.load(DIAMOND_ICON));
    if (auto* icon = dynamic_cast<engine::TextureRect*>(
            content_->get_node_or_null("Column/Rewards/Power/Icon")))
        icon->set_texture(textures.load(POWER_ICON));
    start(pop_in(this, content_));
}

void PlayerLevelUpPanel::open(const engine::Dictionary& msg) {
    // Opened by name alone (the developer's --open, the tour), it shows the player's own level,
    // as the top bar does, with the rewards every level brings: never a level not reached.
    const auto* players = service<PlayerData>(*this);
    // Without player data the level falls back to 0, which then serves as the default target.
    const int64_t level = players ? players->getPlayer().level : 0;
    // At least one level is shown: a count of 0 would put the first level at target + 1, past the
    // end of the range.
    const int64_t count = std::max<int64_t>(1, msg.get("level_count", 1).to_int());
    const int64_t target = msg.get("target_level", level).to_int();
    diamond_ = msg.get("diamond", Currencies::LEVEL_UP_DIAMOND).to_int();
    power_ = msg.get("power", Currencies::LEVEL_UP_POWER).to_int();
    // A second message while levels wait keeps them: the show runs on to the new target.
    if (!opened_) shown_level_ = target - count + 1;
    // The end of the range only moves up. With target 7 and count 3 the show runs 5, 6, 7; a
    // second message with target 9 extends it to 9, while one with target 6 leaves it at 7.
    target_level_ = std::max(target_level_, target);
    opened_ = true;
    show_level();
}

void PlayerLevelUpPanel::show_level() {
    const auto* text = service<Text>(*this);
    // The level goes into the translated text as its argument; without the Text service the bare
    // number is shown.
    level_->set_text(text ? text->text("PLAYER_LEVEL_UP_LEVEL", {std::to_string(shown_level_)})
                          : std::to_string(shown_level_));
    diamond_amount_->set_text("+" + std::to_string(diamond_));
    power_amount_->set_text("+" + std::to_string(power_));
}

engine::BaseButton* PlayerLevelUpPanel::close_control() const { return tap_; }

void PlayerLevelUpPanel::collect() {
    // Until `open` has run there is no level or amount to collect, so a tap does nothing.
    if (!opened_) return;
    if (auto* rewards = service<RewardManger>(*this)) {
        rewards->play_anim_with_index(RewardManger::INDEX_POWER, power_);
        rewards->play_anim_with_index(RewardManger::INDEX_DIAMOND, diamond_);
    }
    // The step comes after the fly-ins, which belong to the level just tapped. With target 7, the
    // tap on level 6 moves to 7 and shows it; the tap on 7 moves to 8, which is past the target,
    // and closes.
    ++shown_level_;
    if (shown_level_ > target_level_) {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
        return;
    }
    show_level();
    // The same board is reused for the next level, so the show animation is played again to mark
    // the change.
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(content_);
}

}  // namespace game
