/*
 * Assembles the shared board of simple message panels: title, text and button row, stacked in one
 * column. The title and the text start empty, and the row has no buttons until add_button is
 * called, so a derived panel supplies the content. Entering the tree starts the pop-in, and
 * leaving it emits the closing signal, which is why close_panel only has to ask UI.
 */
#include "game/assets/ui_res/board_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 820;
constexpr double BUTTON_HEIGHT = 120;

}  // namespace

BoardPanel::BoardPanel(std::string name) : engine::Control(std::move(name)) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = BOARD_WIDTH, .separation = 32});
    content_ = parts.board;
    column_ = parts.column;
    title_ = column_->add_new<engine::Label>("Title");
    title_->add_theme_font_size_override("font_size", text_size::TITLE_LARGE);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    text_ = column_->add_new<engine::Label>("Text");
    text_->add_theme_font_size_override("font_size", text_size::BODY);
    text_->add_theme_color_override("font_color", panel_look::TEXT);
    text_->set_align(engine::HAlign::CENTER);
    text_->set_autowrap(true);
    buttons_ = column_->add_new<engine::HBoxContainer>("Buttons");
    buttons_->add_theme_constant_override("separation", 30);
}

// The button is returned unconnected, so the caller must attach its own handler to `pressed`. With
// a least width of 0 and the expand flag, the buttons of a row share its width: a single one fills
// it.
engine::Button* BoardPanel::add_button(const char* name, const std::string& key) {
    auto* button = buttons_->add_new<engine::Button>(name, key);
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({0, BUTTON_HEIGHT});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return button;
}

void BoardPanel::_ready() { start(pop_in(this, content_)); }

void BoardPanel::close_panel() {
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

void BoardPanel::_exit_tree() { ui_close.emit(); }

}  // namespace game
