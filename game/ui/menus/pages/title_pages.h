#pragma once

#include "engine/ui/control.h"

namespace game {

class MainMenu;
class MenuCredits;
class ProgressionUI;

// The older page-based title menu, a whole scene that no road of the current menus leads to:
// the main page, and the progress and credits pages its buttons turn to (Back turns back).
// Options opens the options panel over it.
class TitlePages : public engine::Control {
public:
    static constexpr const char* PATH = "ui/menus/pages/title_pages";

    TitlePages();

    MainMenu* main_menu() const { return main_; }
    MenuCredits* credits() const { return credits_; }
    ProgressionUI* progression() const { return progression_; }

private:
    void show_page(engine::Control* page);

    MainMenu* main_ = nullptr;
    MenuCredits* credits_ = nullptr;
    ProgressionUI* progression_ = nullptr;
};

}  // namespace game
