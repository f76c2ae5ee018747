/*
 * Lays out the credits text above a Back button; the press is passed on as back_button_pressed, so
 * the host decides where Back leads.
 */
#include "game/ui/menus/pages/menu_credits.h"

#include "engine/ui/label.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

MenuCredits::MenuCredits() : engine::VBoxContainer("MenuCredits") {
    add_theme_constant_override("separation", 40);
    set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto* text = add_new<engine::Label>("Text", "CREDITS_TEXT");
    text->add_theme_font_size_override("font_size", text_size::BODY);
    text->add_theme_color_override("font_color", panel_look::TEXT);
    // Wrapping keeps the long text within the page's width.
    text->set_autowrap(true);
    text->set_align(engine::HAlign::CENTER);
    back_ = add_new<MyMenuButton>("BackButton", "MENU_BACK");
    back_->add_theme_font_size_override("font_size", text_size::ACTION);
    back_->set_custom_minimum_size({420, 110});
    // Keeps the button at its own width instead of stretching it across the column.
    back_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    back_->pressed.connect(this, [this] { back_button_pressed.emit(); });
}

// Separate from the constructor, so the host can call it once the page is in the tree and can take
// focus.
void MenuCredits::init() { back_->grab_focus(); }

}  // namespace game
