#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace engine {
class CheckButton;
}

namespace game {

// The options page of the pause menu ("menu_options"), as far as the run needs it: three
// switches of the player's settings, each stored in the settings and announced when the player
// changes it.
class SimpleMenuOptions : public engine::VBoxContainer {
public:
    SimpleMenuOptions();

    engine::CheckButton* character_highlighting() const { return character_highlighting_; }
    engine::CheckButton* hp_bar_on_character() const { return hp_bar_on_character_; }
    engine::CheckButton* weapon_highlighting() const { return weapon_highlighting_; }

    engine::Signal<bool> character_highlighting_changed;
    engine::Signal<bool> hp_bar_on_character_changed;
    engine::Signal<bool> weapon_highlighting_changed;

protected:
    void _ready() override;

private:
    engine::CheckButton* add_switch(const char* name, const char* text_key,
                                    std::string_view setting, engine::Signal<bool>& changed);

    engine::CheckButton* character_highlighting_ = nullptr;
    engine::CheckButton* hp_bar_on_character_ = nullptr;
    engine::CheckButton* weapon_highlighting_ = nullptr;
};

}  // namespace game
