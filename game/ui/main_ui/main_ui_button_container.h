#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class MainUIButton;

// The title screen's bottom bar: five tabs, shop, character, home, activity and talent, whose
// child order is their tab index. It decides which tabs are locked when it enters the tree (the
// shop and the activity until the second run, the character and the talent until their
// modules open), what a locked tab says when pressed, and carries the red points of the
// character, shop and talent tabs. A press of an open tab asks App for the tab change
// (`bottom_toggle_pressed`); the title screen shows the page. During a visit only the talent
// and activity locks follow the modules that open.
class MainUIButtonContainer : public engine::HBoxContainer {
public:
    static constexpr const char* NAME = "ButtonsContainer";
    enum Tab : int64_t { SHOP = 0, CHARACTER = 1, HOME = 2, ACTIVITY = 3, TALENT = 4 };
    // The runs started before the shop and activity tabs open.
    static constexpr int64_t OPEN_PLAY_COUNT = 2;

    MainUIButtonContainer();

    std::vector<MainUIButton*> buttons;
    MainUIButton* shop_button = nullptr;
    MainUIButton* character_button = nullptr;
    MainUIButton* home_button = nullptr;
    MainUIButton* activity_button = nullptr;
    MainUIButton* talent_button = nullptr;

    // Selects tab `index` alone; with `emitsign` asks App for the tab change.
    void switch_buttons(int64_t index, bool emitsign = true);

    void _on_MainUIButton0_pressed();
    void _on_MainUIButton1_pressed();
    void _on_MainUIButton2_pressed();
    void _on_MainUIButton3_pressed();
    void _on_MainUIButton4_pressed();
    void on_shop_scroll_target_handler(const std::string& target_name);
    void on_character_unlocked_pressed(bool is_iap);
    void on_module_unlock_handler(int64_t externaltype);

    // Declared for the screens that listened to the bar itself; tab changes travel through
    // App's signal of that name.
    engine::Signal<int64_t> tab_toggle_event;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void show_tip(const char* key);
};

}  // namespace game
