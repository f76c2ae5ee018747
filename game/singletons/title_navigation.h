#pragma once

#include <cstdint>

namespace game {

// What the go-to service asks of the title screen, which it finds under the root by `NAME`:
// show a tab, or press the home page's Start.
class TitleNavigation {
public:
    static constexpr const char* NAME = "TitleScreen";
    // The tab pages, left to right.
    static constexpr int64_t SHOP_TAB = 0;
    static constexpr int64_t ROLE_TAB = 1;
    static constexpr int64_t HOME_TAB = 2;
    static constexpr int64_t ACTIVITY_TAB = 3;
    static constexpr int64_t MASTERY_TAB = 4;

    TitleNavigation() = default;
    TitleNavigation(const TitleNavigation&) = delete;
    TitleNavigation& operator=(const TitleNavigation&) = delete;
    virtual ~TitleNavigation() = default;

    // Shows page `index` alone and selects its button without asking for the tab again.
    virtual void on_bottom_button_toggle(int64_t index) = 0;
    // The home page's Start, as if pressed.
    virtual void press_start_game() = 0;
};

}  // namespace game
