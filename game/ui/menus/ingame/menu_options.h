#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/ui/menus/ingame/ingame_menus.h"

namespace engine {
class CheckButton;
}

namespace game {

// The options page inside the pause menu ("menu_options"): three switches of the player's
// settings, each stored and announced when the player changes it; the run scene listens. The
// menu's Options button opens the options panel instead, so no page switch leads here yet.
class MenuOptions : public engine::VBoxContainer, public IngameMenuPage {
public:
    MenuOptions();

    engine::CheckButton* character_highlighting() const { return character_highlighting_; }
    engine::CheckButton* hp_bar_on_character() const { return hp_bar_on_character_; }
    engine::CheckButton* weapon_highlighting() const { return weapon_highlighting_; }
    void init() override {}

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
