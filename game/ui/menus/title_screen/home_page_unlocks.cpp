// The home page's two groups of module-unlock popups, which the title screen's chain asks for.
#include <memory>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/home_page.h"

namespace game {

namespace {
constexpr int64_t HOME_TAB = 2;
// The popup's icon for the home page's entries, which show a text only.
constexpr const char* HOME_ICON = "res://ui/title/tab_home.svg";
}  // namespace

// Both checks run on every call, so one call can queue the sign-in popup and the first-charge
// popup, in that order. The result tells the caller whether either was queued.
bool HomePage::check_unlock_module1() {
    auto& tutorials = required_service<TutorialManager>(*this);
    bool queued = false;
    if (tutorials.check_show_tutorial(TutorialManager::DAILY_SIGN)) {
        unlock_module_panel(btn_sign_daily, TutorialManager::DAILY_SIGN);
        // The sign-in follows its popup, once the game has its panel.
        auto* ui = service<UI>(*this);
        // Queued after the unlock popup, so the feature is introduced before its panel. Without
        // that panel only this step is skipped, and the result is still true.
        if (ui && ui->has_panel(panel_names::SIGN_DAILY))
            ui->enqueue_or_open_ui(panel_names::SIGN_DAILY);
        queued = true;
    }
    if (tutorials.check_show_tutorial(TutorialManager::FIRST_CHARGE)) {
        unlock_module_panel(first_charge_button, TutorialManager::FIRST_CHARGE);
        queued = true;
    }
    return queued;
}

bool HomePage::check_unlock_module2() {
    auto& tutorials = required_service<TutorialManager>(*this);
    // The table's order is the order in which the popups are queued. A new entry needs its button
    // and the matching tutorial type side by side, since the type decides whether the popup is due
    // and the button where its icon lands.
    const std::pair<engine::Button*, int64_t> group[] = {
        {piece_button, TutorialManager::DAILY_PIECE},
        {partrol_button, TutorialManager::PARTROL},
        {challenge_button, TutorialManager::DAILY_TASK},
        {month_card_button, TutorialManager::MONTH_CARD},
        {daily_gift_button, TutorialManager::DAILY_GIFT},
        {fund_button, TutorialManager::FUND},
    };
    bool queued = false;
    for (const auto& [button, type] : group) {
        // A feature that is not due is passed over without ending the loop, so several popups can
        // be queued in one call.
        if (!tutorials.check_show_tutorial(type)) continue;
        unlock_module_panel(button, type);
        queued = true;
    }
    if (tutorials.check_show_tutorial(TutorialManager::QUICK_PARTROL)) {
        // No popup: the patrol screen shows its quick patrol appearing.
        if (auto* ui = service<UI>(*this))
            ui->enqueue_or_open_ui(panel_names::PATROL, {{"unlock_anim", true}});
        // The other types are completed inside unlock_module_panel2; this one bypasses it and has
        // to be completed here.
        tutorials.complete_moduel_tutorial(TutorialManager::QUICK_PARTROL);
        queued = true;
    }
    return queued;
}

void HomePage::unlock_module_panel(engine::Button* btn, int64_t type) {
    // The button's own text serves as the translation key for the feature's name. Callers with a
    // different name use unlock_module_panel2 directly.
    unlock_module_panel2(btn, type, engine_of(*this).translation().tr(btn->get_text()));
}

void HomePage::unlock_module_panel2(engine::Button* btn, int64_t type,
                                    const std::string& activity_name) {
    const engine::Rect2 rect = btn->get_global_rect();
    // The icon flies to the button's centre: a button at (100, 40) sized 80 by 60 gives (140, 70).
    // The position is taken now, when the popup is queued, so a later change of layout does not
    // move the target.
    const engine::Vector2 target = rect.position + rect.size * 0.5;
    engine::Dictionary msg;
    msg.set("target_gloabl_pos", engine::Array{target.x, target.y});
    msg.set("activity_icon", engine_of(*this).textures().load(HOME_ICON));
    msg.set("activity_name", activity_name);
    // The popup may open after this page has gone: the callback then does nothing.
    msg.set("open_callback", std::make_shared<PanelCallback>([page = engine::handle_of(this)] {
                if (HomePage* alive = page.get()) alive->open_home();
            }));
    // The popup may have to wait its turn, yet the tutorial is completed right after this call,
    // not when the popup opens or closes.
    if (auto* ui = service<UI>(*this)) ui->enqueue_or_open_ui(panel_names::UNLOCK_MODULE, msg);
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->complete_moduel_tutorial(type);
}

void HomePage::open_home() {
    // The switch goes through App's tab handling, as a press on the bottom bar would; without App
    // nothing happens.
    if (auto* app = service<App>(*this)) app->bottom_toggle_pressed(HOME_TAB);
}

}  // namespace game
