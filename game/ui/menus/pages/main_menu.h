#pragma once

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace engine {
class Label;
}

namespace game {

class MyMenuButton;

// The older title menu's main page: Start (with the run's power price, red while the power is
// short), the token run, options, progress, credits and quit. Start and the token run take the
// current roads into a run; options, progress and credits are asked of the page's host; quit
// ends the game. Continue, community, newsletter and more games stand there and do nothing.
class MainMenu : public engine::VBoxContainer {
public:
    MainMenu();

    engine::Signal<> options_button_pressed;
    engine::Signal<> credits_button_pressed;
    engine::Signal<> progress_button_pressed;

    void _on_StartButton_pressed();
    void on_challenge_pressed();
    // "x5", white with enough power for a run, red without.
    void refresh_power_label();

    MyMenuButton* start_button() const { return start_; }
    MyMenuButton* challenge_button() const { return challenge_; }
    MyMenuButton* options_button() const { return options_; }
    MyMenuButton* progress_button() const { return progress_; }
    MyMenuButton* credits_button() const { return credits_; }
    MyMenuButton* quit_button() const { return quit_; }
    MyMenuButton* continue_button() const { return continue_; }
    engine::Label* power_label() const { return power_label_; }

protected:
    void _ready() override;

private:
    MyMenuButton* start_ = nullptr;
    MyMenuButton* challenge_ = nullptr;
    MyMenuButton* options_ = nullptr;
    MyMenuButton* progress_ = nullptr;
    MyMenuButton* credits_ = nullptr;
    MyMenuButton* quit_ = nullptr;
    MyMenuButton* continue_ = nullptr;
    engine::Label* power_label_ = nullptr;
};

}  // namespace game
