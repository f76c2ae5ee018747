#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace engine {
class Button;
class VBoxContainer;
}  // namespace engine

namespace game {

class WeaponData;

// The weapon selection "UINew/select/PanelSelectWeapon", the last screen before a normal run, as
// it stands until its character and weapon cards come: one button per starting weapon of the
// run's character, and a way back. A chosen weapon joins the run with the starting items; a
// normal run then pays its power and is counted (App.begin_power_run), and the scene changes to
// the run behind the fade cover. Back discards the prepared run and returns to the menus.
class PanelSelectWeapon : public engine::Node {
public:
    static constexpr const char* PATH = "UINew/select/PanelSelectWeapon";

    PanelSelectWeapon();

    // The weapon buttons, in the order of the character's starting weapons.
    const std::vector<engine::Button*>& weapon_buttons() const { return weapon_buttons_; }
    engine::Button* back_button() const { return back_; }

    void choose(std::shared_ptr<WeaponData> weapon);
    void back();

protected:
    void _ready() override;

private:
    engine::Task<> start_game();

    engine::VBoxContainer* list_ = nullptr;
    engine::Button* back_ = nullptr;
    std::vector<engine::Button*> weapon_buttons_;
    bool weapon_added_ = false;
};

}  // namespace game
