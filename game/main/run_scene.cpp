#include "game/main/run_scene.h"

#include <cmath>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_look.h"
#include "game/singletons/app.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// A wave whose zone gives none lasts as long as a wave record's default.
constexpr double DEFAULT_WAVE_DURATION = 60;

engine::Label* hud_label(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_align(engine::HAlign::CENTER);
    label->set_auto_translate(false);
    return label;
}

}  // namespace

RunScene::RunScene() : engine::Node("Main") {
    wave_timer_ = add_new<engine::Timer>("WaveTimer");
    wave_timer_->one_shot = true;
    wave_timer_->timeout.connect(this, &RunScene::on_wave_timeout);

    auto* hud = add_child(std::make_unique<engine::CanvasLayer>("Hud", 1));
    auto* ground = hud->add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(38, 34, 48));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = hud->add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE, 80);
    column->add_theme_constant_override("separation", 20);
    wave_label_ = hud_label(column, "WaveLabel", 72);
    wave_label_->add_theme_color_override("font_color", panel_look::ACCENT);
    countdown_ = hud_label(column, "Countdown", 96);
    leave_ = hud->add_new<engine::Button>("LeaveButton", "MENU_LEAVE_RUN");
    leave_->add_theme_font_size_override("font_size", 44);
    leave_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_BOTTOM);
    leave_->set_custom_minimum_size({420, 120});
    leave_->set_position({-210, -260});
    leave_->pressed.connect(this, &RunScene::back_to_menus);
    set_process(true);
}

void RunScene::_ready() {
    if (auto* ui = service<UI>(*this)) {
        if (auto* cover = dynamic_cast<FadeCover*>(ui->get_ui(FadeCover::PANEL_NAME)))
            cover->play_anim_out();
    }
    if (auto* app = service<App>(*this)) {
        app->paused.connect(this, [this] { wave_timer_->paused = true; });
        app->unpaused.connect(this, [this] { wave_timer_->paused = false; });
        wave_timer_->paused = app->is_app_paused;
    }
    add_debug_loadout();
    const auto* run = service<RunData>(*this);
    const auto* text = service<Text>(*this);
    if (run && text) {
        wave_label_->set_text(is_last_wave()
                                  ? text->tr("BOSS_WAVE")
                                  : text->text("WAVE_TITLE", {std::to_string(run->current_wave)}));
    }
    wave_timer_->start(wave_duration());
}

double RunScene::wave_duration() const {
    const auto* debug = service<DebugService>(*this);
    if (debug && debug->instant_waves) return 1.0;
    const auto* zones = service<ZoneService>(*this);
    const auto* run = service<RunData>(*this);
    auto wave = zones && run ? zones->get_wave_data(0, run->current_wave) : nullptr;
    return wave ? wave->wave_duration : DEFAULT_WAVE_DURATION;
}

bool RunScene::is_last_wave() const {
    const auto* zones = service<ZoneService>(*this);
    const auto* run = service<RunData>(*this);
    if (!zones || !run || !zones->current_zone) return false;
    return run->current_wave >= static_cast<int64_t>(zones->current_zone->waves_data.size());
}

void RunScene::add_debug_loadout() {
    auto* debug = service<DebugService>(*this);
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!debug || !run || !catalogue) return;
    for (const auto& weapon : debug->debug_weapons) run->add_weapon(weapon);
    if (debug->add_all_weapons) {
        for (const auto& weapon : catalogue->weapons) run->add_weapon(weapon);
    }
    if (debug->debug_items_added) return;
    if (debug->add_all_items) {
        for (const auto& item : catalogue->items) run->add_item(item);
    } else {
        for (const auto& item : debug->debug_items) run->add_item(item);
    }
    debug->debug_items_added = true;
}

void RunScene::_process(double /*delta*/) {
    countdown_->set_text(std::to_string(static_cast<int64_t>(std::ceil(wave_timer_->time_left()))));
}

void RunScene::on_wave_timeout() {
    auto* run = service<RunData>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !menus) return;
    if (is_last_wave()) {
        run->run_won = true;
        back_to_menus();
        return;
    }
    ++run->current_wave;
    // Without a run scene to load (the tree has said why) the run cannot go on.
    if (get_tree()->change_scene(menus->game_scene) != engine::Error::OK) back_to_menus();
}

void RunScene::back_to_menus() {
    if (auto* app = service<App>(*this)) app->change_from_game(true);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no scene at " + menus->title_screen_scene);
}

}  // namespace game
