#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
}

namespace game {

class SimpleMenuOptions;

// The pause menu of a run ("UI/PauseMenu"): `pause` pauses the whole game and shows the menu
// with its options page; "resume" lifts the pause and emits `unpaused`; "leave run" lifts it and
// goes back to the menus. It runs while the tree is paused.
class PauseMenu : public engine::Control {
public:
    PauseMenu();

    // Emits `paused`, shows the menu, pauses the whole game and saves the other data.
    void pause();
    void resume();

    SimpleMenuOptions* menu_options = nullptr;
    engine::Button* resume_button() const { return resume_; }
    engine::Button* leave_button() const { return leave_; }

    engine::Signal<> paused;
    engine::Signal<> unpaused;

private:
    void leave_run();

    engine::Button* resume_ = nullptr;
    engine::Button* leave_ = nullptr;
};

}  // namespace game
