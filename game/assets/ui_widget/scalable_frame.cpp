/*
 * Keeps a list inside a clipped window and lets a button switch that window between a base height
 * and the full height of the list. A change in the list's size decides whether the button is
 * needed, and a press flips `expand` and lays out the background, window and button again. Both
 * heights are worked out from `init_bg_size_` and not from the current size, so repeated toggles
 * do not drift.
 */
#include "game/assets/ui_widget/scalable_frame.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"

namespace game {

ScalableFrame::ScalableFrame(std::string name) : engine::Control(std::move(name)) {
    bg_ = add_new<engine::Panel>("bg");
    content_ = add_new<engine::Control>("Content");
    content_->set_clip_contents(true);
    vlayout_ = content_->add_new<engine::VBoxContainer>("VLayout");
    btn_expand_ = add_new<engine::TextureButton>("BtnExpand");
    btn_expand_->set_custom_minimum_size({72, 72});
    collapsed_icon_ = btn_expand_->add_new<engine::TextureRect>("Collapsed");
    expanded_icon_ = btn_expand_->add_new<engine::TextureRect>("Expanded");
}

void ScalableFrame::_ready() {
    engine::Textures& textures = engine_of(*this).textures();
    collapsed_icon_->set_texture(textures.load(COLLAPSED_ICON));
    expanded_icon_->set_texture(textures.load(EXPANDED_ICON));
    for (engine::TextureRect* icon : {collapsed_icon_, expanded_icon_}) {
        icon->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        icon->set_expand(true);
        icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    // Taken from the background as it stands now, so this replaces any base size set before the
    // frame was ready.
    init_bg_size_ = bg_->get_size();
    target_rect_size_ = init_bg_size_;
    btn_expand_->pressed.connect(this, &ScalableFrame::on_expand_pressed);
    btn_expand_->hide();
    vlayout_->resized.connect(this, &ScalableFrame::on_layout_resized);
    show_icons();
    if (!show_expand_button) btn_expand_->hide();
}

void ScalableFrame::show_icons() {
    collapsed_icon_->set_visible(!expand);
    expanded_icon_->set_visible(expand);
}

void ScalableFrame::on_layout_resized() {
    // Pressing while expanded collapses, which brings the window back to the base height before it
    // is compared with the list below. Listeners of `expand_toggled` hear this too.
    if (expand) on_expand_pressed();
    btn_expand_->hide();
    if (show_expand_button && vlayout_->get_size().y > content_->get_size().y) btn_expand_->show();
}

void ScalableFrame::on_expand_pressed() {
    expand = !expand;
    show_icons();
    // With a base height of 300 and a list of 420 the overflow is 120, so the frame expands to 420
    // and returns to 300. A list shorter than the base adds nothing.
    const double overflow = std::max(0.0, vlayout_->get_size().y - init_bg_size_.y);
    const double height = expand ? init_bg_size_.y + overflow : init_bg_size_.y;
    bg_->set_size({bg_->get_size().x, height});
    // The window grows with its background, so that the rows it clipped come into view.
    content_->set_size({content_->get_size().x, height});
    btn_expand_->set_position({btn_expand_->get_position().x, height + expand_button_offset});
    expand_toggled.emit();
}

void ScalableFrame::reset() {
    bg_->set_size(init_bg_size_);
    target_rect_size_ = init_bg_size_;
}

// A value of -1 keeps that side as it is. Nothing is resized here; the next toggle uses the new
// height.
void ScalableFrame::set_init_bg_size(double width, double height) {
    if (width != -1) init_bg_size_.x = width;
    if (height != -1) init_bg_size_.y = height;
}

// A side given as -1 takes the base size: with a base of 400 by 300, a height of 500 alone gives
// 400 by 500 and, at the default offset, puts the button at 586.
void ScalableFrame::set_target_rect_size(double width, double height) {
    target_rect_size_ = {width == -1 ? init_bg_size_.x : width,
                         height == -1 ? init_bg_size_.y : height};
    bg_->set_size(target_rect_size_);
    content_->set_size(target_rect_size_);
    btn_expand_->set_position(
        {btn_expand_->get_position().x, content_->get_size().y + expand_button_offset});
}

}  // namespace game
