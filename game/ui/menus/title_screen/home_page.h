#pragma once

#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// The home tab's page, "Menus", as it stands until its buttons and entries come: the game's
// logo, the selected robot and Start, which starts a normal run from the menus (App.new_game:
// the weapon selection, then the run). Its entry ends with the popup check of PopupManager.
// Its two groups of module-unlock popups have no buttons to fly to yet and answer false.
class HomePage : public engine::Control {
public:
    static constexpr const char* NAME = "Menus";
    static constexpr const char* LOGO = "res://ui/title/logo.svg";

    HomePage();

    void on_start_game_pressed();
    bool check_unlock_module1() { return false; }
    bool check_unlock_module2() { return false; }

    engine::Button* start_button() const { return start_; }
    engine::Label* power_label() const { return power_; }

protected:
    void _ready() override;

private:
    void show_power(int64_t change);

    engine::TextureRect* logo_ = nullptr;
    engine::TextureRect* robot_ = nullptr;
    engine::Label* robot_name_ = nullptr;
    engine::Label* power_ = nullptr;
    engine::Button* start_ = nullptr;
};

}  // namespace game
