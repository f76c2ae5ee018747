#include "game/ui/menus/ingame/pause_menu.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/ingame/simple_menu_options.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 760;

engine::Button* menu_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_new<engine::Button>(name, text_key);
    button->add_theme_font_size_override("font_size", 44);
    button->set_custom_minimum_size({0, 110});
    return button;
}

}  // namespace

PauseMenu::PauseMenu() : engine::Control("PauseMenu") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    auto* column = add_centred_board(*this, "Board", BOARD_WIDTH).column;
    auto* title = column->add_new<engine::Label>("Title", "PAUSE_TITLE");
    title->add_theme_font_size_override("font_size", 64);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    menu_options = column->add_new<SimpleMenuOptions>();
    resume_ = menu_button(column, "ResumeButton", "MENU_RESUME");
    resume_->pressed.connect(this, &PauseMenu::resume);
    leave_ = menu_button(column, "LeaveButton", "MENU_LEAVE_RUN");
    leave_->pressed.connect(this, &PauseMenu::leave_run);
    hide();
}

void PauseMenu::pause() {
    paused.emit();
    show();
    resume_->grab_focus();
    get_tree()->set_pause(true);
    if (auto* other = service<OtherData>(*this)) other->save();
}

void PauseMenu::resume() {
    get_tree()->set_pause(false);
    hide();
    unpaused.emit();
}

void PauseMenu::leave_run() {
    get_tree()->set_pause(false);
    if (auto* app = service<App>(*this)) app->change_from_game(true);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("pause menu: no scene at " + menus->title_screen_scene);
}

}  // namespace game
