/*
 * Builds three looks as full-size sibling groups in the constructor, gives them their textures in
 * _ready(), and from then on only switches their visibility. Two flags, the selection and the
 * lock, decide what shows: each setter stores its flag first and then calls set_current_texture(),
 * which reads both. The lock also feeds the red point, together with the answered flag. The parts
 * laid over the button ignore the mouse, so that a press anywhere reaches the button itself.
 */
#include "game/ui/main_ui/main_ui_button.h"

#include "engine/audio/audio_stream.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/red_point/red_point.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 110;
constexpr double SELECTED_ICON_SIZE = 124;
constexpr engine::Color SELECTED_BOARD = engine::Color::from_rgba8(104, 92, 82);

engine::Control* group(engine::Node* parent, const char* name) {
    auto* control = parent->add_new<engine::Control>(name);
    control->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    control->set_mouse_filter(engine::MouseFilter::IGNORE);
    return control;
}

// Centres a square across the parent and hangs it from the top edge: size 110 at top 30 gives
// offsets of -55 to 55 across and 30 to 140 down.
engine::TextureRect* icon_rect(engine::Node* parent, const char* name, double size, double top) {
    auto* icon = parent->add_new<engine::TextureRect>(name);
    icon->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_TOP);
    icon->set_offset(engine::Side::LEFT, -size / 2);
    icon->set_offset(engine::Side::RIGHT, size / 2);
    icon->set_offset(engine::Side::TOP, top);
    icon->set_offset(engine::Side::BOTTOM, top + size);
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    return icon;
}

engine::Label* title_label(engine::Node* parent, const std::string& key, int size) {
    auto* label = parent->add_new<engine::Label>("Title", key);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_align(engine::HAlign::CENTER);
    label->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
    // Both offsets count from the bottom edge, which leaves the title a strip 48 high that ends 14
    // above it.
    label->set_offset(engine::Side::TOP, -62);
    label->set_offset(engine::Side::BOTTOM, -14);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

MainUIButton::MainUIButton(std::string name, std::string title_key, std::string icon_path)
    : engine::BaseButton(std::move(name)), icon_path_(std::move(icon_path)) {
    set_custom_minimum_size({0, HEIGHT});
    set_h_size_flags(engine::SIZE_EXPAND_FILL);
    set_focus_mode(engine::FocusMode::NONE);

    group_unsel_ = group(this, "Unsel");
    auto* normal = group(group_unsel_, "Normal");
    icon_ = icon_rect(normal, "icon", ICON_SIZE, 30);
    title_ = title_label(group_unsel_, title_key, text_size::HINT);

    group_sel_ = group(this, "Sel");
    auto* lit = group_sel_->add_new<engine::Panel>("Board");
    lit->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 6);
    lit->add_theme_stylebox_override("panel", panel_look::board(SELECTED_BOARD, 0));
    lit->set_mouse_filter(engine::MouseFilter::IGNORE);
    sel_icon_ = icon_rect(group_sel_, "icon", SELECTED_ICON_SIZE, 16);
    auto* sel_title = title_label(group_sel_, title_key, text_size::DESCRIPTION);
    // Replaces the plain text colour that title_label() has just set.
    sel_title->add_theme_color_override("font_color", panel_look::ACCENT);

    // The normal look dimmed, under a padlock.
    locked_ = group(this, "Locked");
    locked_icon_ = icon_rect(locked_, "icon", ICON_SIZE, 30);
    title_label(locked_, title_key, text_size::HINT);
    // Comes after the icon and title and before the padlock, so that it dims the first two but not
    // the padlock.
    auto* shade = locked_->add_new<engine::ColorRect>("Shade", panel_look::BACKDROP);
    shade->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 6);
    shade->set_mouse_filter(engine::MouseFilter::IGNORE);
    lock_icon_ = icon_rect(locked_, "Lock", 80, 45);
    // Both flags are still false here, so a new button starts in its normal look.
    set_current_texture();
}

void MainUIButton::_ready() {
    auto& textures = engine_of(*this).textures();
    icon_->set_texture(textures.load(icon_path_));
    // All three looks share the one loaded texture; only the padlock needs its own.
    sel_icon_->set_texture(icon_->get_texture());
    locked_icon_->set_texture(icon_->get_texture());
    lock_icon_->set_texture(textures.load(LOCK_ICON));
}

void MainUIButton::set_status(bool status) {
    selected = status;
    set_current_texture();
}

void MainUIButton::set_is_locked(bool is_locked) {
    locked_->set_visible(is_locked);
    _is_locked = is_locked;
    // Must follow the assignment above, because the dot's visibility is worked out from the stored
    // lock flag.
    show_red_point();
    set_current_texture();
}

void MainUIButton::set_red_point_answered(bool answered) {
    red_point_answered_ = answered;
    show_red_point();
}

void MainUIButton::show_red_point() {
    // The dot is a child that this class does not create, so it is looked up by name on each call.
    // Until one exists nothing is drawn, but both flags are kept and apply at the next call.
    auto* dot = dynamic_cast<RedPoint*>(get_node_or_null("RedPoint"));
    if (!dot) return;
    // Inside the corner, so that the last tab's dot keeps clear of the screen's edge.
    dot->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_RIGHT, RED_POINT_INSET);
    dot->visible_redpoint_texture(!_is_locked && red_point_answered_);
}

// The selected and locked looks do not exclude each other: with both flags set both groups show,
// with neither only the normal one.
void MainUIButton::set_current_texture() {
    group_unsel_->set_visible(!_is_locked && !selected);
    group_sel_->set_visible(selected);
    locked_->set_visible(_is_locked);
}

void MainUIButton::_pressed() {
    if (_is_locked) return;
    auto& sounds = required_service<SoundManager>(*this);
    sounds.play(
        engine_of(*this).resources().load_as<engine::AudioStream>(shipped_sounds::BUTTON_PRESS));
}

}  // namespace game
