#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class CheckButton;
}  // namespace engine

namespace game {

class MenuOptions;
class SliderOption;

// The options panel "simple_menu_options", opened from the home page and over the pause menu:
// the music and sound volumes, vibration and the run's three switches, each bound to the saved
// settings: a change is heard (or felt) at once and saved. Back closes it.
class SimpleMenuOptions : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::OPTIONS;

    SimpleMenuOptions();

    void open(const engine::Dictionary& /*msg*/) override {}

    SliderOption* music_volume() const { return music_; }
    SliderOption* sound_volume() const { return sound_; }
    engine::CheckButton* vibration() const { return vibration_; }
    MenuOptions* run_switches() const { return run_switches_; }
    engine::Button* back_button() const { return back_; }
    engine::BaseButton* close_control() const override;

protected:
    void _ready() override;

private:
    // Stores a bus volume (0 to 1) under "volume", applies it and saves.
    void set_volume(std::string_view key, double value);
    void set_vibration(bool on);

    SliderOption* music_ = nullptr;
    SliderOption* sound_ = nullptr;
    engine::CheckButton* vibration_ = nullptr;
    MenuOptions* run_switches_ = nullptr;
    engine::Button* back_ = nullptr;
};

}  // namespace game
