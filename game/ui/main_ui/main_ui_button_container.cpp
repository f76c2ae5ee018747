/*
 * Makes the five tab buttons from a table, then in _ready() connects their presses and the outside
 * events that change tabs, binds the red points and sets the locks. The handlers that open a tab
 * end in switch_buttons(), which updates the looks of the buttons and then tells App. The named
 * button pointers are null until _ready() has found all five buttons, so code that reads them
 * later checks the pointer or the button count first.
 */
#include "game/ui/main_ui/main_ui_button_container.h"

#include <memory>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"

namespace game {

namespace {

struct TabLook {
    const char* title;
    const char* icon;
};

// The order must match the Tab enum: a row's position becomes the button's index, and _ready()
// picks the named buttons by the enum's values.
constexpr TabLook TABS[] = {
    {"MAIN_TAB_SHOP", "res://ui/title/tab_shop.svg"},
    {"MAIN_TAB_CHARACTER", "res://ui/title/tab_character.svg"},
    {"MAIN_TAB_HOME", "res://ui/title/tab_home.svg"},
    {"MAIN_TAB_ACTIVITY", "res://ui/title/tab_activity.svg"},
    {"MAIN_TAB_TALENT", "res://ui/title/tab_talent.svg"},
};

}  // namespace

MainUIButtonContainer::MainUIButtonContainer() : engine::HBoxContainer(NAME) {
    add_theme_constant_override("separation", 0);
    int index = 0;
    for (const TabLook& tab : TABS) {
        auto* button = add_child(std::make_unique<MainUIButton>(
            "MainUIButton" + std::to_string(index), tab.title, tab.icon));
        // The first button gets 0 and the last 4, the same numbers that end their node names.
        button->button_index = index++;
    }
}

void MainUIButtonContainer::_ready() {
    // Collected afresh, so that running this again does not list a button twice.
    buttons.clear();
    for (engine::Node* child : get_children()) {
        if (auto* button = dynamic_cast<MainUIButton*>(child)) buttons.push_back(button);
    }
    // With any other count the named pointers stay null, no press is connected and no lock is set;
    // _exit_tree() and the unlock handler test the same count.
    if (buttons.size() != 5) {
        engine_of(*this).log().error("the bottom bar needs five tab buttons");
        return;
    }
    shop_button = buttons[SHOP];
    character_button = buttons[CHARACTER];
    home_button = buttons[HOME];
    activity_button = buttons[ACTIVITY];
    talent_button = buttons[TALENT];
    shop_button->pressed.connect(this, &MainUIButtonContainer::_on_MainUIButton0_pressed);
    character_button->pressed.connect(this, &MainUIButtonContainer::_on_MainUIButton1_pressed);
    home_button->pressed.connect(this, &MainUIButtonContainer::_on_MainUIButton2_pressed);
    activity_button->pressed.connect(this, &MainUIButtonContainer::_on_MainUIButton3_pressed);
    talent_button->pressed.connect(this, &MainUIButtonContainer::_on_MainUIButton4_pressed);

    auto* app = service<App>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    if (app) {
        app->shop_scroll_target.connect(this,
                                        &MainUIButtonContainer::on_shop_scroll_target_handler);
        app->character_unlocked_shop_event.connect(
            this, &MainUIButtonContainer::on_character_unlocked_pressed);
    }
    if (tutorials)
        tutorials->module_unlock.connect(this, &MainUIButtonContainer::on_module_unlock_handler);

    if (auto* red_points = service<RedPointManager>(*this)) {
        red_points->bind_detail(character_button, RedPointManager::MAIN_CHARACTER_BUTTON);
        if (auto* characters = service<Characters>(*this)) characters->check_character_redpoint();
        red_points->bind_detail(shop_button, RedPointManager::MAIN_SHOP_BUTTON);
        if (auto* currencies = service<Currencies>(*this)) currencies->check_main_shop_redpoint();
        red_points->bind_detail(talent_button, RedPointManager::MAIN_TALENT_BUTTON);
        if (auto* mastery = service<MasteryManager>(*this)) mastery->check_unlock_talent(true);
    }

    // One run started keeps the shop and activity tabs locked, two open them; without App they
    // count as not played.
    const bool played = app && app->get_play_count() >= OPEN_PLAY_COUNT;
    // The locks come after the red points are bound, because set_is_locked() also refreshes the
    // dot and so hides one already attached to a locked tab.
    shop_button->set_is_locked(!played);
    // Without a TutorialManager no module counts as open, so this tab and the character tab stay
    // locked.
    talent_button->set_is_locked(!tutorials ||
                                 !tutorials->is_module_unlock(TutorialManager::TALENT));
    character_button->set_is_locked(!tutorials ||
                                    !tutorials->is_module_unlock(TutorialManager::CHARACTER));
    activity_button->set_is_locked(!played);
}

// Releases the same three bindings that _ready() made; a tab bound there needs its line here too.
// The count test also keeps null button pointers from being passed on.
void MainUIButtonContainer::_exit_tree() {
    auto* red_points = service<RedPointManager>(*this);
    if (!red_points || buttons.size() != 5) return;
    red_points->unbind_info(RedPointManager::MAIN_CHARACTER_BUTTON, character_button);
    red_points->unbind_info(RedPointManager::MAIN_SHOP_BUTTON, shop_button);
    red_points->unbind_info(RedPointManager::MAIN_TALENT_BUTTON, talent_button);
}

void MainUIButtonContainer::switch_buttons(int64_t index, bool emitsign) {
    // Exactly the matching button is lit and the others are cleared, so an index that no button
    // has leaves none selected.
    for (MainUIButton* button : buttons) button->set_status(button->button_index == index);
    if (!emitsign) return;
    if (auto* app = service<App>(*this)) app->bottom_toggle_pressed(index);
}

void MainUIButtonContainer::show_tip(const char* key) {
    // The key is translated here, so the message passed on is finished text.
    if (auto* ui = service<UI>(*this)) ui->show_tip_message(engine_of(*this).translation().tr(key));
}

void MainUIButtonContainer::_on_MainUIButton0_pressed() {
    if (!shop_button) return;
    if (shop_button->is_locked()) {
        show_tip("MAIN_BUTTON_SHOP");
        return;
    }
    switch_buttons(SHOP);
}

void MainUIButtonContainer::_on_MainUIButton1_pressed() {
    // A locked character tab ignores the press without a tip, unlike the shop, activity and talent
    // tabs.
    if (character_button && !character_button->is_locked()) switch_buttons(CHARACTER);
}

void MainUIButtonContainer::_on_MainUIButton2_pressed() {
    auto* tutorials = service<TutorialManager>(*this);
    // Going home during the talent tutorial clears that tutorial and skips the no-ads check for
    // this press; the home tab is selected in both cases.
    if (tutorials && tutorials->in_tutorial(TutorialManager::TALENT)) {
        tutorials->clear_moduel_tutorial();
    } else if (auto* popups = service<PopupManager>(*this)) {
        popups->check_no_ads();
    }
    switch_buttons(HOME);
}

void MainUIButtonContainer::_on_MainUIButton3_pressed() {
    if (!activity_button) return;
    if (activity_button->is_locked()) {
        show_tip("MAIN_BUTTON_ACTIVITY");
        return;
    }
    switch_buttons(ACTIVITY);
}

void MainUIButtonContainer::_on_MainUIButton4_pressed() {
    if (!talent_button) return;
    if (talent_button->is_locked()) {
        show_tip("MAIN_BUTTON_MASTERY");
        return;
    }
    switch_buttons(TALENT);
}

// Any target leads to the shop tab; its name is not used here.
void MainUIButtonContainer::on_shop_scroll_target_handler(const std::string& /*target_name*/) {
    switch_buttons(SHOP);
}

void MainUIButtonContainer::on_character_unlocked_pressed(bool /*is_iap*/) { switch_buttons(SHOP); }

void MainUIButtonContainer::on_module_unlock_handler(int64_t /*externaltype*/) {
    // Both locks are read again from the TutorialManager instead of from the event's argument, so
    // a repeated event or one for another module does no harm.
    const auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials || buttons.size() != 5) return;
    talent_button->set_is_locked(!tutorials->is_module_unlock(TutorialManager::TALENT));
    activity_button->set_is_locked(!tutorials->is_module_unlock(TutorialManager::ACTIVITY));
}

}  // namespace game
