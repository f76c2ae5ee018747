/*
 * Ends the guides that lead to the character tab: _ready subscribes to the page's own visibility,
 * and each change that leaves it visible in the tree runs the check against TutorialManager's
 * current guide.
 */
#include "game/ui/menus/title_screen/role_tab_page.h"

#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

RoleTabPage::RoleTabPage()
    : TabPage(NAME, "MAIN_TAB_CHARACTER", "TAB_CHARACTER_DESC",
              "res://ui/title/tab_character.svg") {}

void RoleTabPage::_ready() {
    TabPage::_ready();
    visibility_changed.connect(this, &RoleTabPage::on_visibility_changed);
}

void RoleTabPage::on_visibility_changed() {
    if (is_visible_in_tree()) check_show_tutorial(1);
}

// The step is ignored. With CURRENCY2 current, CURRENCY2 is completed; with 0 current and
// CHARACTER due, CHARACTER is completed and true is passed.
void RoleTabPage::check_show_tutorial(int64_t /*step*/) {
    auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials) return;
    const int64_t current = tutorials->current_external_type;
    if (current == TutorialManager::CHARACTER || current == TutorialManager::CURRENCY2) {
        tutorials->complete_moduel_tutorial(current);
    } else if (tutorials->check_show_tutorial(TutorialManager::CHARACTER)) {
        // Reached without its guide: done all the same, leaving any other guide current.
        tutorials->complete_moduel_tutorial(TutorialManager::CHARACTER, current == 0);
    }
}

}  // namespace game
