#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "game/singletons/title_navigation.h"

namespace game {

// Takes the player where a task's go button points: a dotted address such as
// "TitleScreen.Shop.Gold" switches the title screen's tab, scrolls the currency shop, presses
// start or opens a panel, or says with a toast that the place is still locked. Only the first
// three parts are read, compared exactly; an address it does not know, or any address while
// the title screen is not up, does nothing.
class GotoManager : public engine::Node {
public:
    static constexpr std::string_view SCENE = TitleNavigation::NAME;
    // The shop and the activity tab open from this many runs on.
    static constexpr int64_t OPEN_PLAY_COUNT = 2;
    // The currency shop page, below the title screen, and its scroll targets.
    static constexpr std::string_view CURRENCY_SHOP = "Tabs/Tab0/PanelCurrencyShop";
    static constexpr double SCROLL_DIAMOND = 1290;
    static constexpr double SCROLL_CHEST = 445;
    static constexpr double SCROLL_GOLD = 2195;

    GotoManager() : engine::Node("GotoManager") {}

    void navi_ui(std::string_view uri);

private:
    void go_shop(TitleNavigation& title, engine::Node& screen, std::string_view place,
                 int64_t play_count);
    void go_main(TitleNavigation& title, std::string_view place);
    void open_panel(std::string_view name);
    void toast(std::string_view key);
    bool module_unlocked(int64_t type) const;
};

}  // namespace game
