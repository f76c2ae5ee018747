/*
 * Runs the unlock notice as a chain of steps. After open fills the widgets from the message, it
 * starts play_unlock, whose tween ends in animplayer_callback; that shows the full-screen tap
 * button. The first tap starts fly_and_close, which sends a copy of the icon to target_ and then
 * asks the UI service to close the panel.
 */
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

engine::TextureRect* picture(engine::Node* parent, const char* name, double size) {
    auto* rect = parent->add_new<engine::TextureRect>(name);
    rect->set_custom_minimum_size({size, size});
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    return rect;
}

}  // namespace

PanelUnlockModule::PanelUnlockModule() : engine::Control(NAME) {
    auto* column =
        add_centred_board(*this, {.width = 860, .separation = 30, .taps = FrameTaps::NONE}).column;
    title_group_ = column->add_new<engine::VBoxContainer>("TitleGroup");
    auto* title = add_board_label(title_group_, "Title", text_size::BANNER, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("UNLOCK_NEW_FUN_TITLE");
    lock_ = picture(title_group_, "Lock", 160);
    icon_ = picture(column, "Icon", ICON_SIZE);
    // Scaling works around the pivot. With ICON_SIZE 220 it lies at (110, 110), so the icon grows
    // from its middle and not from a corner.
    icon_->set_pivot_offset({ICON_SIZE / 2, ICON_SIZE / 2});
    name_ = add_board_label(column, "Name", text_size::TITLE, panel_look::TEXT);
    description_ = add_board_label(column, "Description", text_size::BODY, panel_look::TEXT);
    description_->set_autowrap(true);
    close_tip_ = add_board_label(column, "CloseTip", text_size::HINT, panel_look::TEXT);
    close_tip_->set_auto_translate(true);
    close_tip_->set_text("PANEL_CLOSE_TIP");

    // A flat button over the whole panel, so that a tap anywhere counts. It also serves as the
    // close control.
    tap_ = add_new<engine::Button>("TapButton");
    tap_->set_flat(true);
    tap_->set_focus_mode(engine::FocusMode::NONE);
    tap_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    tap_->pressed.connect(this, &PanelUnlockModule::on_tap);
}

void PanelUnlockModule::open(const engine::Dictionary& msg) {
    // The key's spelling is part of the message's contract and must match the sender's. Without an
    // array of at least two entries target_ keeps its value; further entries are ignored.
    const engine::Variant at = msg.get("target_gloabl_pos");
    if (at.is_array() && at.as_array().size() >= 2)
        target_ = {at.as_array()[0].to_real(), at.as_array()[1].to_real()};
    // A missing icon or an object of another type casts to null, which leaves the picture empty.
    icon_->set_texture(
        std::dynamic_pointer_cast<engine::Texture>(msg.get("activity_icon").as_object()));
    const std::string name = msg.get("activity_name").to_string();
    name_->set_text(name);
    // The callback runs inside open, before the description is set and the unlock starts. A
    // missing callback, or one holding an empty function, is skipped.
    if (auto callback =
            std::dynamic_pointer_cast<PanelCallback>(msg.get("open_callback").as_object());
        callback && callback->fn)
        callback->fn();
    const auto* text = service<Text>(*this);
    description_->set_text(text ? text->text("UNLOCK_NEW_FUN_DEC", {name}) : name);
    lock_->set_texture(engine_of(*this).textures().load(LOCK_ICON));
    tap_->set_visible(false);
    close_tip_->set_visible(false);
    start(play_unlock());
}

// The scale is zeroed before the wait, or the icon would show in full while the lock is up. The
// icon then grows to 1.15 in 0.2 s and settles at 1 in 0.1 s, so taps are taken about 1.1 s after
// the start (0.8 + 0.2 + 0.1).
engine::Task<> PanelUnlockModule::play_unlock() {
    // The lock breaks, then the feature's icon pops out of it.
    icon_->set_scale({0, 0});
    co_await engine::wait_seconds(this, UNLOCK_SECONDS);
    auto pop = create_tween();
    pop->tween_property<engine::Vector2>(
        icon_, [this] { return icon_->get_scale(); },
        [this](const engine::Vector2& s) { icon_->set_scale(s); }, {1.15, 1.15}, 0.2);
    pop->tween_property<engine::Vector2>(
        icon_, [this] { return icon_->get_scale(); },
        [this](const engine::Vector2& s) { icon_->set_scale(s); }, {1, 1}, 0.1);
    // Queued as the tween's last step, so the tap button appears only after the icon has settled.
    pop->tween_callback([this] { animplayer_callback(); }, this);
}

void PanelUnlockModule::animplayer_callback() {
    tap_->set_visible(true);
    close_tip_->set_visible(true);
}

engine::BaseButton* PanelUnlockModule::close_control() const { return tap_; }

void PanelUnlockModule::on_tap() {
    // The button stays visible during the flight, so the flag, set before the task starts, keeps a
    // second tap from launching another icon and closing twice.
    if (tapped_) return;
    tapped_ = true;
    start(fly_and_close());
}

engine::Task<> PanelUnlockModule::fly_and_close() {
    title_group_->set_visible(false);
    close_tip_->set_visible(false);
    // The icon leaves its column for a copy of its own, which no container places.
    auto* flying = add_new<engine::TextureRect>("FlyIcon");
    flying->set_expand(true);
    flying->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    flying->set_mouse_filter(engine::MouseFilter::IGNORE);
    flying->set_texture(icon_->get_texture());
    flying->set_size(icon_->get_size());
    flying->set_pivot_offset(icon_->get_size() * 0.5);
    flying->set_global_position(icon_->get_global_position());
    icon_->set_visible(false);
    // target_ is a centre but positions are top-left corners, hence the half size: for target
    // (500, 300) and a 220 by 220 icon the corner goes to (390, 190). The pivot is the middle too,
    // so the icon shrinks away exactly on the target.
    const engine::Vector2 to = target_ - flying->get_size() * 0.5;
    auto fly = create_tween();
    // Makes the move and the shrinking run together; in sequence they would take twice
    // FLY_SECONDS.
    fly->set_parallel();
    fly->tween_property<engine::Vector2>(
        flying, [flying] { return flying->get_global_position(); },
        [flying](const engine::Vector2& p) { flying->set_global_position(p); }, to, FLY_SECONDS);
    fly->tween_property<engine::Vector2>(
        flying, [flying] { return flying->get_scale(); },
        [flying](const engine::Vector2& s) { flying->set_scale(s); }, {0, 0}, FLY_SECONDS);
    // Closing has to wait for the flight, because the flying icon is a child of this panel.
    co_await fly->finished;
    description_->set_visible(false);
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
