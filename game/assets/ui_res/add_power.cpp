/*
 * Shows the player's power and sells the day's refills by two roads that meet in bought. The
 * diamond road checks the buy count and the diamonds, then adds the power at once. The ad road is
 * split in two: on_ad_pressed checks the count and asks for the ad, and on_ad_event adds the power
 * when the reward is given. The labels and button states come from refresh, which reads the counts
 * from PlayerData and the price and maximum from Power, so the panel keeps no copy of them.
 */
#include "game/assets/ui_res/add_power.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/power.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double PANEL_WIDTH = 860;
constexpr double ICON_SIZE = 180;

// A refill's row: its button and the buys left beside it ("DiamondRow/DiamondButton").
engine::Button* buy_row(engine::Node* column, const std::string& kind, engine::Label*& left) {
    auto* row = column->add_new<engine::HBoxContainer>(kind + "Row");
    row->add_theme_constant_override("separation", 24);
    auto* button = row->add_new<engine::Button>(kind + "Button");
    button->add_theme_font_size_override("font_size", text_size::BODY);
    button->set_custom_minimum_size({0, 110});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    left = add_board_label(row, (kind + "Left").c_str(), text_size::LABEL);
    left->set_valign(engine::VAlign::CENTER);
    // Filling the row's height gives the centred text room to sit level with the button, which is
    // at least 110 high.
    left->set_v_size_flags(engine::SIZE_FILL);
    return button;
}

}  // namespace

AddPowerPanel::AddPowerPanel() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(
        *this, {.name = "Content", .width = PANEL_WIDTH, .taps = FrameTaps::ON_THE_BOARD});
    content_ = parts.board;
    auto* column = parts.column;
    // A tap beside the board closes the panel too: the board takes its own taps, the centring
    // lets the others through to the button under it.
    outside_ = add_new<engine::Button>("OutsideButton");
    outside_->set_flat(true);
    outside_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // Left as the last child, the button would lie over the board and catch its taps; index 1 puts
    // it under the centring.
    move_child(outside_, 1);
    outside_->pressed.connect(this, &AddPowerPanel::close);

    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE);
    // The title holds a translation key, unlike the other labels, whose finished text is set by
    // refresh.
    title->set_auto_translate(true);
    title->set_text("POWER_TITLE");
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();

    auto* icon = column->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    power_ = add_board_label(column, "Power", text_size::DISPLAY);
    hint_ = add_board_label(column, "Hint", text_size::HINT);
    hint_->set_autowrap(true);

    diamond_button_ = buy_row(column, "Diamond", diamond_left_);
    diamond_button_->pressed.connect(this, &AddPowerPanel::on_diamond_pressed);
    ad_button_ = buy_row(column, "Ad", ad_left_);
    ad_button_->pressed.connect(this, &AddPowerPanel::on_ad_pressed);
}

void AddPowerPanel::_ready() {
    if (auto* icon = dynamic_cast<engine::TextureRect*>(find_child("Icon")))
        icon->set_texture(engine_of(*this).textures().load("res://ui/panels/power_battery.svg"));
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &AddPowerPanel::on_ad_event);
    // The texts are filled before the pop-in starts, so the board does not appear with empty
    // labels.
    refresh();
    start(pop_in(this, content_));
}

engine::BaseButton* AddPowerPanel::close_control() const { return close_->button(); }

// Emitted here rather than in close, so a panel that goes without close, for instance freed with
// its scene, reports it too.
void AddPowerPanel::_exit_tree() { ui_close.emit(); }

void AddPowerPanel::open(const engine::Dictionary& /*msg*/) { refresh(); }

// Needs all three services and leaves the panel as it was if one is missing.
void AddPowerPanel::refresh() {
    const auto* meta_power = service<Power>(*this);
    const auto* players = service<PlayerData>(*this);
    const auto* text = service<Text>(*this);
    if (!meta_power || !players || !text) return;
    const PowerInfo& power = players->get_power_info();
    power_->set_text(std::to_string(power.power) + " / " +
                     std::to_string(meta_power->get_max_power()));
    hint_->set_text(text->text("POWER_HINT", {std::to_string(Power::START_GAME_POWER)}));
    // With a limit of 5, say, and 2 buys made, 3 are left and the button stays enabled; at 5 buys
    // 0 are left and it is disabled.
    const int64_t diamond_left = Power::MAX_DIAMOND_BUY_COUNT - power.diamond_buy_count;
    diamond_button_->set_text(
        text->text("POWER_REFILL_DIAMOND", {std::to_string(meta_power->get_power_price()),
                                            std::to_string(Power::POWER_DIAMOND_ADD_COUNT)}));
    diamond_left_->set_text(text->text("POWER_LEFT_TODAY", {std::to_string(diamond_left)}));
    diamond_button_->set_disabled(diamond_left <= 0);
    const int64_t ad_left = Power::MAX_AD_RECOVERY_COUNT - power.ad_recover_count;
    ad_button_->set_text(
        text->text("POWER_REFILL_AD", {std::to_string(Power::POWER_AD_RECOVERY_COUNT)}));
    ad_left_->set_text(text->text("POWER_LEFT_TODAY", {std::to_string(ad_left)}));
    ad_button_->set_disabled(ad_left <= 0);
}

// The limit is checked against the player data again, because the button's disabled state is only
// as fresh as the last refresh. A failed check returns before bought, so the panel stays open and
// no challenge is counted.
void AddPowerPanel::on_diamond_pressed() {
    auto* currencies = service<Currencies>(*this);
    auto* power = service<Power>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!currencies || !power || !players) return;
    if (players->get_power_info().diamond_buy_count >= Power::MAX_DIAMOND_BUY_COUNT) return;
    // Only asked here: the buy spends the diamonds, or shows the toast when they are short.
    if (!currencies->try_sub_diamond(power->get_power_price(), false)) return;
    power->add_power_buy_diamond();
    bought();
}

// The common end of both refills, called after the power is added. It does not refresh the labels,
// since the panel closes; the new counts are read when it is next opened.
void AddPowerPanel::bought() {
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_event("BUY_POWER", 1);
    close();
}

void AddPowerPanel::close() {
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

// Only requests the ad, and adds no power yet. The count is checked first so that no ad is watched
// for a refill that is used up.
void AddPowerPanel::on_ad_pressed() {
    const auto* players = service<PlayerData>(*this);
    if (!players || players->get_power_info().ad_recover_count >= Power::MAX_AD_RECOVERY_COUNT)
        return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ADD_STAMINA);
}

// The place is compared because ad_event names the placement it belongs to, and other placements
// must not add power here. An ad that gave nothing leaves the panel open for another try.
void AddPowerPanel::on_ad_event(const std::string& place, bool given) {
    if (place != AdManager::ADD_STAMINA || !given) return;
    if (auto* power = service<Power>(*this)) power->add_power_buy_ad();
    bought();
}

}  // namespace game
