#pragma once

#include "engine/ui/control.h"

namespace game {

class MainMenu;
class MenuCredits;

// The older page-based title menu, a whole scene that no road of the current menus leads to:
// the main page, and the credits page its Credits button turns to (Back turns back). Options
// opens the options panel over it. It holds no progress page, so the main page's Progress
// button stays hidden.
class TitlePages : public engine::Control {
public:
    static constexpr const char* PATH = "ui/menus/pages/title_pages";

    TitlePages();

    MainMenu* main_menu() const { return main_; }
    MenuCredits* credits() const { return credits_; }

private:
    void show_page(engine::Control* page);

    MainMenu* main_ = nullptr;
    MenuCredits* credits_ = nullptr;
};

}  // namespace game
