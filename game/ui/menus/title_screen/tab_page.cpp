#include "game/ui/menus/title_screen/tab_page.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"

namespace game {

TabPage::TabPage(std::string name, std::string title_key, std::string text_key, std::string icon)
    : engine::Control(std::move(name)), icon_path_(std::move(icon)) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    centre->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* board = centre->add_new<engine::PanelContainer>("Board");
    board->add_theme_stylebox_override("panel", panel_look::board());
    board->set_custom_minimum_size({860, 0});
    auto* column = board->add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 34);
    icon_ = column->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({0, 220});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = column->add_new<engine::Label>("Title", std::move(title_key));
    title_->add_theme_font_size_override("font_size", 64);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    text_ = column->add_new<engine::Label>("Text", std::move(text_key));
    text_->add_theme_font_size_override("font_size", 40);
    text_->add_theme_color_override("font_color", panel_look::TEXT);
    text_->set_align(engine::HAlign::CENTER);
    text_->set_autowrap(true);
}

void TabPage::_ready() { icon_->set_texture(engine_of(*this).textures().load(icon_path_)); }

}  // namespace game
