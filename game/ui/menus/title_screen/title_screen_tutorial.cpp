// The title screen's chain of module-unlock popups and finger guides.
#include <functional>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/role_upgrades/ui_role_upgrade.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"

namespace game {

namespace {

// A bar button's press handler for a finger guide, which may outlive this screen: a tap after
// the screen has gone does nothing.
std::function<void()> press_of(MainUIButtonContainer* bar,
                               void (MainUIButtonContainer::*handler)()) {
    // The lambda holds a handle, not the raw pointer, and resolves it at each press, so it can
    // tell a freed bar from a live one.
    return [bar = engine::Handle<MainUIButtonContainer>(bar), handler] {
        if (MainUIButtonContainer* alive = bar.get()) (alive->*handler)();
    };
}

}  // namespace

// Tries the groups in a fixed order of priority and stops at the first that has something due, so
// one pass starts one finger guide at most. Each finger guide sets special_finger and special_text
// on the shared TutorialManager before it shows, since these may still hold what an earlier guide
// left there.
void TitleScreen::check_show_tutorial() {
    auto* ui = service<UI>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    // A call that fails here is dropped, not remembered; the chain goes on only when something
    // calls again, such as the next tutorial_complete.
    if (!ui || !tutorials || !is_visible_in_tree() || !ui->can_show_tutorial() ||
        tutorials->is_tutorial_opened())
        return;
    if (check_unlock_module0()) return;
    if (menus->check_unlock_module1()) return;
    if (menus->check_unlock_module2()) return;
    MainUIButtonContainer& bar = *buttons_container;
    if (tutorials->check_show_tutorial(TutorialManager::CHARACTER)) {
        tutorials->special_finger = true;
        tutorials->special_text = "TUTORIAL_CHARACTER_TAB";
        tutorial_to_character(TutorialManager::CHARACTER);
        return;
    }
    if (tutorials->check_show_tutorial(TutorialManager::TALENT)) {
        // The talent guide waits until the player was shown the lottery.
        const auto* counters = service<CustomData>(*this);
        // The return sits outside this test, so a talent guide that is due but still waiting also
        // holds back the currency and activity guides below.
        if (counters && counters->gatcha_offer_viewed.value == 1) {
            tutorials->special_finger = true;
            tutorials->special_text = "Unlock talent to improve ability.";
            tutorials->show_external_tutorial_type(
                TutorialManager::TALENT, bar.talent_button,
                press_of(&bar, &MainUIButtonContainer::_on_MainUIButton4_pressed));
        }
        return;
    }
    if (tutorials->check_show_tutorial(TutorialManager::CURRENCY)) {
        tutorials->special_finger = true;
        tutorials->special_text.clear();
        tutorials->show_external_tutorial_type(
            TutorialManager::CURRENCY, bar.shop_button,
            press_of(&bar, &MainUIButtonContainer::_on_MainUIButton0_pressed));
        // Unlocked as soon as the finger is shown, not when the guide is done. CURRENCY2 still
        // comes later, because the test for CURRENCY stands ahead of it and wins while that guide
        // is due.
        tutorials->set_module_unlock(TutorialManager::CURRENCY2);
        return;
    }
    if (tutorials->check_show_tutorial(TutorialManager::CURRENCY2)) {
        tutorials->special_finger = true;
        tutorials->special_text.clear();
        // Selected before the guide leads to the tab; without the Characters service the guide
        // goes on with the selection as it is.
        if (auto* characters = service<Characters>(*this))
            characters->character_select(Characters::DEFAULT_CHARACTER_ID);
        tutorial_to_character(TutorialManager::CURRENCY2);
        return;
    }
    // Finished on the character tab or by Start; nothing shows meanwhile.
    if (tutorials->check_show_tutorial(TutorialManager::CHARACTER_UPGRADE_1)) return;
    if (tutorials->check_show_tutorial(TutorialManager::ACTIVITY)) {
        tutorials->special_finger = true;
        tutorials->special_text.clear();
        tutorials->show_external_tutorial_type(
            TutorialManager::ACTIVITY, bar.activity_button,
            press_of(&bar, &MainUIButtonContainer::_on_MainUIButton3_pressed));
    }
}

// Unlike the finger guides, this handles every module due in one pass: with character and shop
// due, two popups are queued in that order, and the true it returns holds the finger guides back.
bool TitleScreen::check_unlock_module0() {
    auto& tutorials = required_service<TutorialManager>(*this);
    MainUIButtonContainer& bar = *buttons_container;
    const std::pair<MainUIButton*, int64_t> group[] = {
        {bar.character_button, TutorialManager::CHARACTER_MODULE_UNLOCK},
        {bar.talent_button, TutorialManager::TALENT_MODULE_UNLOCK},
        {bar.shop_button, TutorialManager::CURRENCY_MODULE_UNLOCK},
        {bar.activity_button, TutorialManager::ACTIVITY_MODULE_UNLOCK},
    };
    bool queued = false;
    for (const auto& [button, type] : group) {
        // Asked at each type's own turn, because completing the one before may already have
        // changed the answer. A type without a button is passed over and not completed.
        if (!button || !tutorials.check_show_tutorial(type)) continue;
        unlock_module_panel(button, type);
        queued = true;
    }
    return queued;
}

void TitleScreen::unlock_module_panel(MainUIButton* btn, int64_t type) {
    const engine::Rect2 rect = btn->get_global_rect();
    // The button's centre in global coordinates: a button at (100, 1700) sized 200 by 220 gives
    // (200, 1810). It is read once, so the bar must be laid out by now.
    const engine::Vector2 target = rect.position + rect.size * 0.5;
    engine::Dictionary msg;
    msg.set("target_gloabl_pos", engine::Array{target.x, target.y});
    msg.set("activity_icon", btn->icon()->get_texture());
    // Translated here, so the panel is handed finished text instead of the button's key.
    msg.set("activity_name", engine_of(*this).translation().tr(btn->title()->get_text()));
    if (auto* ui = service<UI>(*this)) ui->enqueue_or_open_ui(panel_names::UNLOCK_MODULE, msg);
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->unlock_module(TutorialManager::module_name(type));
    // Its completion looks for the next guide, which waits while the popup shows.
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->complete_moduel_tutorial(type);
}

void TitleScreen::tutorial_to_character(int64_t external_type) {
    auto& tutorials = required_service<TutorialManager>(*this);
    MainUIButtonContainer& bar = *buttons_container;
    // With the tab already selected a finger on its button would lead nowhere, so the page starts
    // its own first step. The type is set before that call, so it is current when the page's check
    // runs.
    if (bar.character_button->selected) {
        tutorials.set_external_type(external_type);
        role_panel->check_show_tutorial(1);
        return;
    }
    // Current while the finger shows, so that its special hand applies and the queue waits
    // until the character tab has taken the guide over.
    tutorials.set_external_type(external_type);
    tutorials.show_exteranl_tutorial(
        bar.character_button, "", nullptr,
        press_of(&bar, &MainUIButtonContainer::_on_MainUIButton1_pressed));
}

}  // namespace game
