/*
 * Lays out a page of picture, title and text in one centred column. The constructor creates the
 * whole tree and keeps only the icon's path; the texture itself is loaded in _ready, so a subclass
 * that overrides _ready has to call this one or its picture stays empty.
 */
#include "game/ui/menus/title_screen/tab_page.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"

namespace game {

TabPage::TabPage(std::string name, std::string title_key, std::string text_key, std::string icon)
    : engine::Control(std::move(name)), icon_path_(std::move(icon)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* column =
        add_centred_board(
            *this,
            {.width = 860, .separation = 34, .backdrop = false, .taps = FrameTaps::ON_THE_BOARD})
            .column;
    icon_ = column->add_new<engine::TextureRect>("Icon");
    // Only the height is fixed; the 0 leaves the width to the column, and the aspect-keeping
    // stretch centres the picture in whatever width that gives.
    icon_->set_custom_minimum_size({0, 220});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = column->add_new<engine::Label>("Title", std::move(title_key));
    title_->add_theme_font_size_override("font_size", text_size::DISPLAY);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    text_ = column->add_new<engine::Label>("Text", std::move(text_key));
    text_->add_theme_font_size_override("font_size", text_size::BODY);
    text_->add_theme_color_override("font_color", panel_look::TEXT);
    text_->set_align(engine::HAlign::CENTER);
    text_->set_autowrap(true);
}

void TabPage::_ready() { icon_->set_texture(engine_of(*this).textures().load(icon_path_)); }

}  // namespace game
