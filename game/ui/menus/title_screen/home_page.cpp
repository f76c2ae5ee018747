#include "game/ui/menus/title_screen/home_page.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/items/character_data.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

namespace {

engine::TextureRect* picture(engine::Node* parent, const char* name, double height) {
    auto* rect = parent->add_new<engine::TextureRect>(name);
    rect->set_custom_minimum_size({0, height});
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    return rect;
}

engine::Label* line(engine::Node* parent, const char* name, int size, engine::Color color) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_align(engine::HAlign::CENTER);
    label->set_auto_translate(false);
    return label;
}

}  // namespace

HomePage::HomePage() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 60);
    column->add_theme_constant_override("separation", 30);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    logo_ = picture(column, "Logo", 360);
    robot_ = picture(column, "Robot", 460);
    robot_->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    robot_name_ = line(column, "RobotName", 52, panel_look::TEXT);
    power_ = line(column, "Power", 40, panel_look::TEXT);
    start_ = column->add_new<engine::Button>("StartButton", "MENU_START");
    start_->add_theme_font_size_override("font_size", 72);
    start_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 24));
    start_->add_theme_color_override("font_color", panel_look::OUTLINE);
    start_->set_custom_minimum_size({640, 180});
    start_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    start_->pressed.connect(this, &HomePage::on_start_game_pressed);
}

void HomePage::_ready() {
    engine::Engine& eng = engine_of(*this);
    logo_->set_texture(eng.textures().load(LOGO));
    auto* app = service<App>(*this);
    if (app) {
        if (auto character = app->get_character_res_by_id(
                static_cast<double>(app->get_current_character_id()))) {
            if (!character->icon.empty()) robot_->set_texture(eng.textures().load(character->icon));
            robot_name_->set_text(eng.translation().tr(character->name));
        }
        app->power_modify_event.connect(this, &HomePage::show_power);
    }
    show_power(0);
    if (auto* popups = service<PopupManager>(*this)) popups->check_pop_up();
}

void HomePage::show_power(int64_t /*change*/) {
    const auto* app = service<App>(*this);
    const auto* players = service<PlayerData>(*this);
    const auto* text = service<Text>(*this);
    if (!app || !players || !text) return;
    power_->set_text(text->text("HOME_POWER", {std::to_string(players->get_power_info().power),
                                               std::to_string(app->get_max_power())}));
}

void HomePage::on_start_game_pressed() {
    if (auto* app = service<App>(*this)) app->new_game();
}

}  // namespace game
