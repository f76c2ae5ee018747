/*
 * Turns a dotted address into a move on the title screen. `navi_ui` splits it into scene,
 * destination and place, finds the title screen from the tree's root and branches on the
 * destination; the shop and home tabs have their own handlers for the place. Where a destination
 * depends on play count or tutorial progress, that is checked before its tab or panel opens.
 * Unknown destinations do nothing.
 */
#include "game/singletons/goto_manager.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/scroll_container.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// At most the first three parts; further ones are not looked at.
std::vector<std::string_view> parts_of(std::string_view uri) {
    // The parts are views into `uri` and last only as long as its text.
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        // `a.b.c.d` gives `a`, `b` and `c`, and `a..c` keeps an empty middle part. Without a dot,
        // `substr` up to `npos` takes the whole rest, so there is always at least one part.
        const size_t dot = uri.find('.');
        parts.push_back(uri.substr(0, dot));
        if (dot == std::string_view::npos) break;
        uri.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

void GotoManager::navi_ui(std::string_view uri) {
    if (uri.empty()) return;
    const std::vector<std::string_view> parts = parts_of(uri);
    if (parts[0] != SCENE || parts.size() < 2) return;
    engine::Node* root = engine_of(*this).tree().root();
    engine::Node* screen = root ? root->find_child(SCENE, false) : nullptr;
    // The cast gives null both for a missing screen and for one that is not a `TitleNavigation`,
    // so the one check below covers either.
    auto* title = dynamic_cast<TitleNavigation*>(screen);
    if (!title) return;
    const auto* app = service<App>(*this);
    const int64_t play_count = app ? app->get_play_count() : 0;
    const std::string_view place = parts.size() > 2 ? parts[2] : std::string_view{};
    const std::string_view where = parts[1];
    if (where == "Shop") {
        go_shop(*title, *screen, place, play_count);
    } else if (where == "Role") {
        // While the module is locked, this destination does nothing and shows no message.
        if (module_unlocked(TutorialManager::CHARACTER_MODULE_UNLOCK))
            title->on_bottom_button_toggle(TitleNavigation::ROLE_TAB);
    } else if (where == "Main") {
        go_main(*title, place);
    } else if (where == "Partrol") {
        open_panel(panel_names::PATROL);
    } else if (where == "Activity") {
        if (play_count >= OPEN_PLAY_COUNT) {
            title->on_bottom_button_toggle(TitleNavigation::ACTIVITY_TAB);
        } else {
            toast("MAIN_BUTTON_ACTIVITY");
        }
    } else if (where == "Mastery") {
        if (module_unlocked(TutorialManager::TALENT_MODULE_UNLOCK)) {
            title->on_bottom_button_toggle(TitleNavigation::MASTERY_TAB);
        } else {
            toast("MAIN_BUTTON_MASTERY");
        }
    }
}

void GotoManager::go_shop(TitleNavigation& title, engine::Node& screen, std::string_view place,
                          int64_t play_count) {
    // Too few plays shows a message and stays on the current tab, so the scrolling below is not
    // reached either.
    if (play_count < OPEN_PLAY_COUNT) {
        toast("MAIN_BUTTON_SHOP");
        return;
    }
    title.on_bottom_button_toggle(TitleNavigation::SHOP_TAB);
    // A negative value marks that no place matched: the tab still opens, but its scroll position
    // is left alone.
    double v_move = -1;
    if (place == "Diamond") v_move = SCROLL_DIAMOND;
    if (place == "Chest") v_move = SCROLL_CHEST;
    if (place == "Gold") v_move = SCROLL_GOLD;
    if (v_move < 0) return;
    if (auto* shop = screen.get_node_as<engine::ScrollContainer>(CURRENCY_SHOP))
        shop->set_v_scroll(v_move);
}

void GotoManager::go_main(TitleNavigation& title, std::string_view place) {
    // The tab changes before the place is looked at, so an empty or unknown place just lands on
    // the home tab.
    title.on_bottom_button_toggle(TitleNavigation::HOME_TAB);
    if (place == "StartGame") {
        title.press_start_game();
    } else if (place == "add_power") {
        open_panel(panel_names::ADD_POWER);
    } else if (place == "Partrol") {
        if (module_unlocked(TutorialManager::PARTROL)) open_panel(panel_names::PATROL);
    } else if (place == "QuickPartrol") {
        if (module_unlocked(TutorialManager::PARTROL)) open_panel(panel_names::QUICK_PATROL);
    }
}

void GotoManager::open_panel(std::string_view name) {
    if (auto* ui = service<UI>(*this)) ui->open(name);
}

void GotoManager::toast(std::string_view key) {
    // The key is translated here, so callers pass translation keys and not finished text.
    if (auto* ui = service<UI>(*this))
        ui->show_tip_message(engine_of(*this).translation().tr(std::string(key)));
}

bool GotoManager::module_unlocked(int64_t type) const {
    const auto* tutorials = service<TutorialManager>(*this);
    // Without the tutorial service every module counts as locked.
    return tutorials && tutorials->is_module_unlock(type);
}

}  // namespace game
