#pragma once

#include <cstdint>

#include "game/ui/menus/title_screen/tab_page.h"

namespace game {

// The character tab's page, "PanelRoleUpgrade", until the character screens come: it tells
// what the tab will hold, and as it is the end of the guides that lead to the character tab,
// showing it completes the module tutorial that led there (CHARACTER, or the one current), so
// that the title screen's chain and the panel queue go on.
class RoleTabPage : public TabPage {
public:
    static constexpr const char* NAME = "PanelRoleUpgrade";

    RoleTabPage();

    // The character page's first guide step: here it completes the guide that led to it.
    void check_show_tutorial(int64_t step);

protected:
    void _ready() override;

private:
    void on_visibility_changed();
};

}  // namespace game
