#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/singletons/title_navigation.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

class HomePage;
class MainUIButton;
class MainUIButtonContainer;
class PanelCurrencyShop;
class PanelMastery;
class TopCurrency;
class UIRoleUpgrade;

// The title screen "TitleScreen", the hub outside a run: the currency bar across the top, five
// tab pages (0 shop, 1 character, 2 home, 3 activity, 4 talent) over the bottom bar. Every visit is
// a new screen: runs, the weapon selection and the start-up change the whole scene to it. On entry
// it re-applies the running month cards once per launch, shows the home tab, opens the first
// visit's double-crystal window, waits for the fade cover to leave, then runs its chain of
// module-unlock popups and finger guides, one group at a time, again whenever the tutorial service
// says the next one may be looked for. Gold changes refresh the character and talent red points
// once a second at most.
class TitleScreen : public engine::Control, public TitleNavigation {
public:
    static constexpr const char* BACKGROUND = "res://ui/title/title_background.svg";
    // The first visit's window of doubled crystal purchases.
    static constexpr int64_t DOUBLE_DIAMOND_HOURS = 72;
    // The developer's keys "ui_plus" and "ui_minus" (DebugService::developer_keys) add and
    // take this many crystals.
    static constexpr int64_t DEV_DIAMONDS = 50;
    static constexpr double GOLD_CHECK_DELAY = 1.0;

    TitleScreen();

    engine::Control* tabs = nullptr;
    MainUIButtonContainer* buttons_container = nullptr;
    HomePage* menus = nullptr;
    PanelCurrencyShop* currency_shop = nullptr;
    UIRoleUpgrade* role_panel = nullptr;
    PanelMastery* mastery_panel = nullptr;
    TopCurrency* top_currency = nullptr;
    bool is_checking_redpoints = false;

    // Shows page `index` alone and selects its button without asking for the tab again.
    void on_bottom_button_toggle(int64_t index) override;
    void press_start_game() override;
    // The running month cards' perks and daily panels, once per launch: false when the check
    // already ran in this launch.
    bool check_month_card();
    // The chain: nothing unless this screen shows, no panel shows or waits and no module
    // tutorial is current; then the first group that finds something due.
    void check_show_tutorial();
    // The title's own module-unlock group: true when at least one popup was queued.
    bool check_unlock_module0();
    // Queues the module-unlock popup toward a bar button, reports the unlock and completes the
    // module's tutorial.
    void unlock_module_panel(MainUIButton* btn, int64_t type);
    // Leads a guide onto the character tab: the tab's page when it shows, else a finger on the
    // character button.
    void tutorial_to_character(int64_t external_type);
    void on_gold_changed(int64_t num);
    void to_check_gold_redpoints();
    void on_tutorial_complete_handler(int64_t type);
    void on_tutorial_role_upgrade_handler();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    engine::Task<> enter();
    engine::Task<> check_gold_redpoints_later();
    void open_month_card_panel(const char* name, const engine::Dictionary& msg);

    engine::TextureRect* background_ = nullptr;
};

}  // namespace game
