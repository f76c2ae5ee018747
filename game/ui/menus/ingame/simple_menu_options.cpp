#include "game/ui/menus/ingame/simple_menu_options.h"

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/sliders.h"
#include "game/ui/menus/ingame/menu_options.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 860;
constexpr const char* MUSIC = "music";
constexpr const char* SOUND = "sound";
}  // namespace

engine::BaseButton* SimpleMenuOptions::close_control() const { return back_; }

SimpleMenuOptions::SimpleMenuOptions() : engine::Control(NAME) {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = add_centred_board(*this, {.width = BOARD_WIDTH}).column;
    auto* title = add_board_label(column, "Title", text_size::TITLE_LARGE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("OPTIONS_TITLE");
    music_ =
        column->add_child(std::make_unique<SliderOption>("MusicVolume", "OPTION_MUSIC_VOLUME"));
    sound_ =
        column->add_child(std::make_unique<SliderOption>("SoundVolume", "OPTION_SOUND_VOLUME"));
    vibration_ = column->add_new<engine::CheckButton>("Vibration", "OPTION_VIBRATION");
    vibration_->add_theme_font_size_override("font_size", text_size::BODY);
    run_switches_ = column->add_child(std::make_unique<MenuOptions>());
    back_ = column->add_child(std::make_unique<MyMenuButton>("BackButton", "MENU_BACK"));
    back_->add_theme_font_size_override("font_size", text_size::ACTION);
    back_->set_custom_minimum_size({0, 104});
}

void SimpleMenuOptions::_ready() {
    SliderOption::align_titles({music_, sound_});
    if (const auto* progress = service<ProgressData>(*this)) {
        const engine::Variant volume = progress->settings.get("volume");
        music_->set_value(volume.get(MUSIC, 0.5).to_real());
        sound_->set_value(volume.get(SOUND, 0.75).to_real());
        vibration_->set_pressed_no_signal(progress->settings.get("vibrate", true).to_bool());
    }
    music_->value_changed.connect(this, [this](double v) { set_volume(MUSIC, v); });
    sound_->value_changed.connect(this, [this](double v) { set_volume(SOUND, v); });
    vibration_->toggled.connect(this, &SimpleMenuOptions::set_vibration);
    back_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
    });
    if (auto* tweens = service<TweenManager>(*this)) {
        if (auto* board = dynamic_cast<engine::Control*>(find_child("Board"))) {
            board->set_scale({0, 0});
            tweens->do_panel_show(board);
        }
    }
}

void SimpleMenuOptions::set_volume(std::string_view key, double value) {
    auto& progress = required_service<ProgressData>(*this);
    engine::Dictionary volume = progress.settings.get("volume").as_dict();
    volume.set(key, value);
    progress.settings.set("volume", std::move(volume));
    progress.apply_settings();
    progress.save();
}

void SimpleMenuOptions::set_vibration(bool on) {
    auto& progress = required_service<ProgressData>(*this);
    progress.settings.set("vibrate", on);
    progress.save();
}

}  // namespace game
