#include "game/UINew/select/panel_select_weapon.h"

#include <tuple>

#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/items/weapon_data.h"
#include "game/singletons/app.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double ROW_HEIGHT = 130;

}  // namespace

PanelSelectWeapon::PanelSelectWeapon() : engine::Node("PanelSelectWeapon") {
    auto* layer = add_child(std::make_unique<engine::CanvasLayer>("Screen", 1));
    auto* ground =
        layer->add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(38, 34, 48));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = layer->add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 60);
    column->add_theme_constant_override("separation", 30);
    auto* title = column->add_new<engine::Label>("Title", "SELECT_WEAPON_TITLE");
    title->add_theme_font_size_override("font_size", 64);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    auto* scroll = column->add_new<engine::ScrollContainer>("Weapons");
    scroll->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    list_ = scroll->add_new<engine::VBoxContainer>("List");
    list_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    list_->add_theme_constant_override("separation", 18);
    back_ = column->add_new<engine::Button>("BackButton", "MENU_BACK");
    back_->add_theme_font_size_override("font_size", 44);
    back_->set_custom_minimum_size({0, ROW_HEIGHT});
    back_->pressed.connect(this, &PanelSelectWeapon::back);
}

void PanelSelectWeapon::_ready() {
    auto* app = service<App>(*this);
    if (app) app->change_from_weapon_select(false);
    const auto* run = service<RunData>(*this);
    if (!run || !run->current_character) return;
    engine::Engine& eng = engine_of(*this);
    for (const auto& weapon : run->current_character->starting_weapons) {
        const std::string name = eng.translation().tr(weapon->name);
        const std::string numeral = ItemService::get_tier_number(static_cast<int>(weapon->tier));
        auto* button = list_->add_new<engine::Button>(
            weapon->my_id, numeral.empty() ? name : name + " " + numeral);
        button->set_auto_translate(false);
        button->add_theme_font_size_override("font_size", 44);
        button->set_custom_minimum_size({0, ROW_HEIGHT});
        if (!weapon->icon.empty()) button->set_icon(eng.textures().load(weapon->icon));
        button->pressed.connect(this, [this, weapon] { choose(weapon); });
        weapon_buttons_.push_back(button);
    }
}

void PanelSelectWeapon::choose(std::shared_ptr<WeaponData> weapon) {
    auto* run = service<RunData>(*this);
    if (weapon_added_ || !run || !weapon) return;
    weapon_added_ = true;
    run->add_weapon(std::move(weapon), true);
    start(start_game());
}

engine::Task<> PanelSelectWeapon::start_game() {
    auto* run = service<RunData>(*this);
    auto* app = service<App>(*this);
    if (!run || !app) co_return;
    run->add_starting_items();
    if (!run->is_gold_challenge && !app->begin_power_run()) co_return;
    if (auto* music = service<MusicManager>(*this)) music->fade_to(0, 1);
    auto* ui = service<UI>(*this);
    auto* cover = ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr;
    if (cover) {
        cover->play_anim_in();
        // A cover freed before it covered the screen wakes this "gone": the run starts anyway.
        co_await cover->animation_in_completed;
    }
    app->change_from_weapon_select(false);
    // A missing run scene is told by the tree, with its path; nothing more can be done here.
    if (auto* menus = service<MenuData>(*this))
        std::ignore = get_tree()->change_scene(menus->game_scene);
}

void PanelSelectWeapon::back() {
    if (auto* run = service<RunData>(*this)) run->apply_weapon_selection_back();
    if (auto* app = service<App>(*this)) app->change_from_weapon_select(true);
}

}  // namespace game
