/*
 * Builds three switches that mirror boolean settings of the player. Each setting key serves twice,
 * to write the value when its switch is toggled and to read it back when the page becomes ready,
 * so both sides share the constants below. A toggle is stored and saved first and announced by
 * signal afterwards.
 */
#include "game/ui/menus/ingame/menu_options.h"

#include <string>

#include "engine/ui/check_button.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {
constexpr std::string_view CHARACTER_HIGHLIGHTING = "character_highlighting";
constexpr std::string_view HP_BAR_ON_CHARACTER = "hp_bar_on_character";
constexpr std::string_view WEAPON_HIGHLIGHTING = "weapon_highlighting";
}  // namespace

MenuOptions::MenuOptions() : engine::VBoxContainer("menu_options") {
    add_theme_constant_override("separation", 16);
    character_highlighting_ = add_switch("CharacterHighlighting", "OPTION_CHARACTER_HIGHLIGHTING",
                                         CHARACTER_HIGHLIGHTING, character_highlighting_changed);
    hp_bar_on_character_ = add_switch("HpBarOnCharacter", "OPTION_HP_BAR_ON_CHARACTER",
                                      HP_BAR_ON_CHARACTER, hp_bar_on_character_changed);
    weapon_highlighting_ = add_switch("WeaponHighlighting", "OPTION_WEAPON_HIGHLIGHTING",
                                      WEAPON_HIGHLIGHTING, weapon_highlighting_changed);
}

// The handler keeps a reference to `changed`, not a copy, so the signal must live as long as the
// switch; the constructor passes members of this page. `setting` is captured as a view and needs
// text that outlives the handler, as the constants do.
engine::CheckButton* MenuOptions::add_switch(const char* name, const char* text_key,
                                             std::string_view setting,
                                             engine::Signal<bool>& changed) {
    auto* check = add_new<engine::CheckButton>(name, text_key);
    check->add_theme_font_size_override("font_size", text_size::BODY);
    check->toggled.connect(this, [this, setting, &changed](bool on) {
        if (auto* progress = service<ProgressData>(*this)) {
            progress->settings.set(setting, on);
            progress->save();
        }
        // Emitted even when no progress service is found, so listeners still follow the switch.
        changed.emit(on);
    });
    return check;
}

// The switches are set without their signal; otherwise opening the page would save the settings
// again and announce changes the player never made.
void MenuOptions::_ready() {
    const auto& progress = required_service<ProgressData>(*this);
    character_highlighting_->set_pressed_no_signal(
        progress.settings.get(CHARACTER_HIGHLIGHTING).to_bool());
    hp_bar_on_character_->set_pressed_no_signal(
        progress.settings.get(HP_BAR_ON_CHARACTER).to_bool());
    weapon_highlighting_->set_pressed_no_signal(
        progress.settings.get(WEAPON_HIGHLIGHTING).to_bool());
}

}  // namespace game
