/*
 * Builds the three pages as children of one full-size control and keeps one of them visible at a
 * time. The pages never refer to each other: each raises a signal when its button is pressed, and
 * the lambdas connected here answer by switching pages or opening the options panel.
 */
#include "game/ui/menus/pages/title_pages.h"

#include <memory>

#include "engine/ui/color_rect.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/pages/main_menu.h"
#include "game/ui/menus/pages/menu_credits.h"
#include "game/ui/menus/pages/progression_ui.h"

namespace game {

TitlePages::TitlePages() : engine::Control("TitlePages") {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* ground = add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(38, 34, 48));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    main_ = add_child(std::make_unique<MainMenu>());
    credits_ = add_child(std::make_unique<MenuCredits>());
    progression_ = add_child(std::make_unique<ProgressionUI>());
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (engine::Control* page :
         {static_cast<engine::Control*>(main_), static_cast<engine::Control*>(credits_),
          static_cast<engine::Control*>(progression_)})
        page->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 80);
    // The page is shown before init() hands Back the focus, so the focus goes to a visible
    // control.
    main_->progress_button_pressed.connect(this, [this] {
        show_page(progression_);
        progression_->init();
    });
    progression_->back_button_pressed.connect(this, [this] { show_page(main_); });
    main_->options_button_pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::OPTIONS);
    });
    main_->credits_button_pressed.connect(this, [this] {
        show_page(credits_);
        credits_->init();
    });
    credits_->back_button_pressed.connect(this, [this] { show_page(main_); });
    // Leaves the main page alone in view from the start.
    show_page(main_);
}

// Hides every page but the one given.
void TitlePages::show_page(engine::Control* page) {
    main_->set_visible(page == main_);
    credits_->set_visible(page == credits_);
    progression_->set_visible(page == progression_);
}

}  // namespace game
