#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine {
class InputEvent;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class ZoneUI;

// The older zone selection "ui/menus/run/zone_selection", the first screen of the older road
// into a run: a card for each zone of the zone list, one to choose for each zone the player has
// opened, a closed one saying what opens it. Choosing saves, makes the zone the run's and goes
// on to the older character selection; Back (or the back action) returns to the title screen.
class ZoneSelection : public engine::Control {
public:
    static constexpr const char* PATH = "ui/menus/run/zone_selection";

    ZoneSelection();

    void on_choose_button_pressed(ZoneUI* zone);
    void _on_returnBtn_pressed();

    engine::VBoxContainer* cards() const { return cards_; }
    MyMenuButton* return_button() const { return return_; }

protected:
    void _ready() override;
    void _input(engine::InputEvent& event) override;

private:
    engine::VBoxContainer* cards_ = nullptr;
    MyMenuButton* return_ = nullptr;
};

}  // namespace game
