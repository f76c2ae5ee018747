#pragma once

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class MyMenuButton;

// The older title menu's credits page: who made the game, and Back.
class MenuCredits : public engine::VBoxContainer {
public:
    MenuCredits();

    // Gives Back the focus.
    void init();

    engine::Signal<> back_button_pressed;
    MyMenuButton* back_button() const { return back_; }

private:
    MyMenuButton* back_ = nullptr;
};

}  // namespace game
