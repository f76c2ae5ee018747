#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class CheckButton;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class BackgroundButton;
class LanguageButton;
class MenuOptions;
class ScoreStoringButton;
class SliderOption;

// The options panel "simple_menu_options", opened from the home page and over the pause menu.
// Every control is bound to a saved setting: a change is written into the settings and, where
// it shows at once (volumes, language, full screen, the arena's ground, the run's three
// switches), applied at once. The settings reach the save file when the panel leaves, whatever
// closes it. Back closes it.
class SimpleMenuOptions : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::OPTIONS;
    // What the Music and Sounds switches set their volume to when turned on.
    static constexpr double SWITCHED_ON_VOLUME = 0.75;
    // How weak or strong the player may make the pests, as shares of their normal numbers.
    static constexpr double ENEMY_SCALING_MIN = 0.25;
    static constexpr double ENEMY_SCALING_MAX = 2.0;

    SimpleMenuOptions();

    void open(const engine::Dictionary& /*msg*/) override {}
    // The Sound, Music, Screen shake and Vibrate switches from the settings.
    void init();

    // The handlers, one per kind of control; each writes its setting.
    void set_volume(std::string_view key, double value);  // "master", "sound", "music"
    void set_sound_on(bool on);
    void set_music_on(bool on);
    void set_flag(std::string_view setting, bool on);
    void set_fullscreen(bool on);
    void set_enemy_scaling(std::string_view key, double value);
    void set_language(int index);  // an index beyond the languages changes nothing
    void set_background(int index);
    void set_score_storing(int index);

    SliderOption* master_volume() const { return master_; }
    SliderOption* music_volume() const { return music_; }
    SliderOption* sound_volume() const { return sound_; }
    engine::CheckButton* music_button() const { return music_button_; }
    engine::CheckButton* sound_button() const { return sound_button_; }
    // The switch bound to a plain on/off setting ("screenshake", "vibrate", ...); null for none.
    engine::CheckButton* flag_button(std::string_view setting) const;
    engine::CheckButton* vibration() const { return flag_button("vibrate"); }
    engine::CheckButton* fullscreen_button() const { return fullscreen_; }
    SliderOption* enemy_slider(std::string_view key) const;  // "health", "damage", "speed"
    LanguageButton* language_button() const { return language_; }
    BackgroundButton* background_button() const { return background_; }
    ScoreStoringButton* score_button() const { return score_; }
    MenuOptions* run_switches() const { return run_switches_; }
    engine::Button* back_button() const { return back_; }
    engine::BaseButton* close_control() const override;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    engine::VBoxContainer* section(const char* name, const char* title_key);
    engine::CheckButton* add_flag(engine::VBoxContainer* column, const char* name,
                                  const char* text_key, std::string_view setting);
    void show_settings();
    void connect_controls();

    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* sections_ = nullptr;
    SliderOption* master_ = nullptr;
    SliderOption* music_ = nullptr;
    SliderOption* sound_ = nullptr;
    engine::CheckButton* music_button_ = nullptr;
    engine::CheckButton* sound_button_ = nullptr;
    std::vector<std::pair<std::string_view, engine::CheckButton*>> flags_;
    engine::CheckButton* fullscreen_ = nullptr;
    std::vector<std::pair<std::string_view, SliderOption*>> enemy_sliders_;
    LanguageButton* language_ = nullptr;
    BackgroundButton* background_ = nullptr;
    ScoreStoringButton* score_ = nullptr;
    MenuOptions* run_switches_ = nullptr;
    engine::Button* back_ = nullptr;
};

}  // namespace game
