#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class Timer;
class TextureRect;
class VBoxContainer;
class HBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class MyTextureButton;

// The home tab's page "Menus": the card of the selected zone, Start, and the entries into the
// meta features, each shown only while its feature is open to the player (by runs played,
// module unlocks, purchases and the day's state) and opening its panel by name. The side
// columns fit what they show. Entering it refreshes the buttons and red points and ends with
// the popup check of PopupManager. Three offer buttons carry a live countdown on one-second
// timers that run only while their button shows: the role packs (to their start + 48 hours,
// then + 120 hours, then their name), the parts deal (to its end) and the no-ads offer (its day,
// started again when over). Purchases, grants, module unlocks and a new day, checked once a
// second, re-run the buttons' rules. Its two groups of module-unlock popups fly a feature's icon
// onto its button.
class HomePage : public engine::Control {
public:
    static constexpr const char* NAME = "Menus";
    // From this many runs on, the bottom group and the patrol, challenge, fund, lottery and
    // first-charge entries open.
    static constexpr int64_t OPEN_PLAY_COUNT = 2;
    static constexpr const char* PASSED_TEXT = "Passed";
    static constexpr const char* QUALIFYING_TIP = "Qualifying is coming soon...";

    HomePage();

    // Reset the run state when the page is entered.
    bool reset_rundata = false;

    void on_start_game_pressed();
    void on_start_game_2_pressed();
    // The home page's groups of module-unlock popups, in their order; true when one was queued.
    bool check_unlock_module1();
    bool check_unlock_module2();
    // Queues the popup that flies the feature's icon onto `btn` and completes its tutorial.
    void unlock_module_panel(engine::Button* btn, int64_t type);
    void unlock_module_panel2(engine::Button* btn, int64_t type, const std::string& activity_name);
    // The title screen shows the home tab.
    void open_home();

    // The timed offer buttons: each shows by its rule and runs its timer while it shows.
    void show_role_pack_button();
    void show_john_pack_button();
    void check_no_ads_btn();
    void on_role_pack_handler();
    void _on_RolePackTimer_timeout();
    void _on_JohnPackTimer_timeout();
    void _on_NoadsTimer_timeout();
    // The page's once-a-second check: a new day or morning, the daily entries.
    void _on_Timer_timeout();

    void show_module_buttons();
    void check_show_frist_charge_btn();
    void check_show_sign_daily();
    // The seven-day event's entry, with the time it has left, while its module is open and it
    // has not ended.
    void check_show_seven_day();
    void check_show_daily_gift();
    void refresh_daily_piece();
    void fit_btns_panel_size();
    void show_zone_info();
    void show_red_point();
    void on_zone_unlocked();
    void on_role_selected(int64_t character_id);
    void on_home_ui_reward_gain_handler(const std::string& name);
    void on_module_unlock_handler(int64_t type);
    void on_purchase_event_handler(const std::string& iap_id);
    void back() {}
    void reset() {}

    engine::Signal<engine::Control*, engine::Control*> menu_page_switched;
    void switch_page(engine::Control* from, engine::Control* to);

    // The entries, by their members' names.
    MyMenuButton* start_button = nullptr;
    engine::TextureRect* zone_button = nullptr;
    MyTextureButton* zone_shadow = nullptr;
    engine::Label* zone_title = nullptr;
    engine::Label* zone_max_wave = nullptr;
    MyMenuButton* zone_chest_button = nullptr;
    MyMenuButton* options_button = nullptr;
    MyMenuButton* qualifying_button = nullptr;
    MyMenuButton* social_button = nullptr;
    MyMenuButton* partrol_button = nullptr;
    MyMenuButton* challenge_button = nullptr;
    MyMenuButton* fund_button = nullptr;
    engine::Control* gatcha = nullptr;
    MyMenuButton* gatcha_button = nullptr;
    MyMenuButton* btn_sign_daily = nullptr;
    MyMenuButton* seven_day_button = nullptr;
    MyMenuButton* month_card_button = nullptr;
    MyMenuButton* first_charge_button = nullptr;
    MyMenuButton* daily_gift_button = nullptr;
    MyMenuButton* piece_button = nullptr;
    MyMenuButton* danger_pack_button = nullptr;
    MyMenuButton* role_pack_button = nullptr;
    MyMenuButton* john_pack_button = nullptr;
    MyMenuButton* no_ads_button = nullptr;
    engine::Timer* role_pack_timer = nullptr;
    engine::Timer* john_pack_timer = nullptr;
    engine::Timer* no_ads_timer = nullptr;
    engine::Timer* main_timer = nullptr;
    engine::HBoxContainer* panel_bot = nullptr;
    engine::Control* panel_left = nullptr;
    engine::Control* panel_right = nullptr;
    engine::VBoxContainer* panel_left_vbox = nullptr;
    engine::VBoxContainer* panel_right_vbox = nullptr;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void open_panel(const char* name, const char* sub_dir = "/");
    void on_zone_pressed();
    void on_first_charge_pressed();
    void on_piece_pressed();
    // Shows or hides a timed button and starts or stops its timer with it.
    static void show_timed(MyMenuButton* button, engine::Timer* timer, bool visible);

    bool first_charge_connected_ = false;
    bool entered_ = false;
};

}  // namespace game
