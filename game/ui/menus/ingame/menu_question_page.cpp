/*
 * Lays out a question page as a board with a title, a text and a row of two buttons, and routes
 * the presses: Cancel is only passed on as a signal, while Confirm runs the subclass's own action.
 * The labels are given translation keys and have automatic translation switched on.
 */
#include "game/ui/menus/ingame/menu_question_page.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

// The width comes from the expand flag, so the buttons share the row between them; 104 is only a
// least height.
MyMenuButton* page_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({0, 104});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return button;
}

}  // namespace

MenuQuestionPage::MenuQuestionPage(const char* name, const char* title_key, const char* text_key)
    : engine::PanelContainer(name) {
    add_theme_stylebox_override("panel", panel_look::board());
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 32);
    auto* title = add_board_label(column, "Title", text_size::TITLE_LARGE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text(title_key);
    auto* text = add_board_label(column, "Text", text_size::DESCRIPTION);
    text->set_auto_translate(true);
    text->set_autowrap(true);
    text->set_text(text_key);
    auto* buttons = column->add_new<engine::HBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 20);
    cancel_ = page_button(buttons, "CancelButton", "MENU_CANCEL");
    confirm_ = page_button(buttons, "ConfirmButton", "MENU_CONFIRM");
    cancel_->pressed.connect(this, [this] { cancel_button_pressed.emit(); });
    // The virtual call happens at the press, not here, so the subclass's override runs even though
    // the connection is made in the base constructor.
    confirm_->pressed.connect(this, [this] { on_confirm_pressed(); });
}

void MenuQuestionPage::init() { confirm_->grab_focus(); }

}  // namespace game
