/*
 * Assembles the tabs, currency bar and bottom bar in the constructor, then runs the entry sequence
 * as a coroutine started from _ready. The entry connects the service signals first, and after it
 * the screen is driven by them: tab toggles switch pages, gold changes lead to a delayed red-point
 * check, and a completed tutorial searches the guide chain again. Tab pages are addressed by their
 * child position under tabs, which has to agree with the buttons' indices.
 */
#include "game/ui/menus/title_screen/title_screen.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/mastery_ui/panel_mastery.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/monthcard_db_info.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/currency_shop/panel_currency_shop.h"
#include "game/ui/menus/role_upgrades/ui_role_upgrade.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/tab_page.h"
#include "game/ui/top_bar/top_currency.h"
#include "game/ui/ui_activity/ui_activity.h"

namespace game {

namespace {

// Makes the full-size wrapper that on_bottom_button_toggle shows or hides, which leaves the
// visibility flag of the page inside untouched. It ignores the mouse, so the empty area around a
// page takes no taps.
engine::Control* tab(engine::Node* tabs, int index) {
    auto* page = tabs->add_new<engine::Control>("Tab" + std::to_string(index));
    page->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    page->set_mouse_filter(engine::MouseFilter::IGNORE);
    return page;
}

}  // namespace

TitleScreen::TitleScreen() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* ground = add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(30, 27, 40));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_ = add_new<engine::TextureRect>("Background");
    background_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_->set_expand(true);
    background_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_COVERED);
    background_->set_mouse_filter(engine::MouseFilter::IGNORE);

    tabs = add_new<engine::Control>("Tabs");
    tabs->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    tabs->set_offset(engine::Side::BOTTOM, -MainUIButton::HEIGHT);
    tabs->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The order of these calls is the tab numbering: switching and the red-point setup look pages
    // up by position among the children of tabs, so a page inserted in between shifts the tabs
    // after it.
    currency_shop = tab(tabs, 0)->add_child(std::make_unique<PanelCurrencyShop>());
    role_panel = tab(tabs, 1)->add_child(std::make_unique<UIRoleUpgrade>());
    menus = tab(tabs, 2)->add_child(std::make_unique<HomePage>());
    menus->set_unique_name_in_owner(true);
    tab(tabs, 3)->add_child(std::make_unique<UiActivity>());
    mastery_panel = tab(tabs, 4)->add_child(std::make_unique<PanelMastery>());

    top_currency = add_child(std::make_unique<TopCurrency>());
    top_currency->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
    top_currency->set_offset(engine::Side::LEFT, 12);
    top_currency->set_offset(engine::Side::RIGHT, -12);
    top_currency->set_offset(engine::Side::TOP, 12);

    auto* bar_ground =
        add_new<engine::ColorRect>("BarGround", engine::Color::from_rgba8(43, 37, 48));
    bar_ground->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
    bar_ground->set_offset(engine::Side::TOP, -MainUIButton::HEIGHT);
    buttons_container = add_child(std::make_unique<MainUIButtonContainer>());
    buttons_container->set_unique_name_in_owner(true);
    buttons_container->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
    buttons_container->set_offset(engine::Side::TOP, -MainUIButton::HEIGHT);
    // Needed for the developer keys, which _process polls each frame.
    set_process(true);
}

void TitleScreen::_ready() {
    background_->set_texture(engine_of(*this).textures().load(BACKGROUND));
    // A tab page still to come answers none of its red point's calls.
    const auto& pages = tabs->get_children();
    for (MainUIButton* button : buttons_container->buttons) {
        // A negative index turns into a huge size_t and fails the range test below, so it ends as
        // no page. No page counts as answered, since only a real TabPage makes the cast succeed.
        const auto index = static_cast<size_t>(button->button_index);
        const engine::Node* page = index < pages.size() && pages[index]->get_child_count() > 0
                                       ? pages[index]->get_child(0)
                                       : nullptr;
        button->set_red_point_answered(!dynamic_cast<const TabPage*>(page));
    }
    start(enter());
}

engine::Task<> TitleScreen::enter() {
    auto* app = service<App>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    if (app) {
        app->tab_toggle_event.connect(this, &TitleScreen::on_bottom_button_toggle);
        app->tutorial_role_upgrade.connect(this, &TitleScreen::on_tutorial_role_upgrade_handler);
    }
    if (auto* currencies = service<Currencies>(*this))
        currencies->gold_changed_event.connect(this, &TitleScreen::on_gold_changed);
    // Connections end with this screen, so the next visit's screen alone answers.
    if (tutorials)
        tutorials->tutorial_complete.connect(this, &TitleScreen::on_tutorial_complete_handler);
    // Comes before the guide chain, because a month card panel that shows or waits holds the chain
    // back.
    check_month_card();
    on_bottom_button_toggle(HOME_TAB);
    if (auto* other = service<OtherData>(*this); other && app) {
        ShopDbInfo& shop = other->get_ShopDBInfo();
        // Zero is taken as a window not opened yet. The first visit sets its end 72 hours ahead; a
        // later visit finds another value and leaves the end where it is.
        if (shop.double_diamond_finish_timestamp == 0) {
            shop.set_double_diamond_during(app->get_local_timestamp() +
                                           DOUBLE_DIAMOND_HOURS * App::UNIX_HOUR);
        }
    }
    auto* ui = service<UI>(*this);
    // A missing UI, a missing cover and a panel of another class all end as null here and take the
    // one-frame wait.
    if (auto* cover = ui ? dynamic_cast<FadeCover*>(ui->get_ui(FadeCover::PANEL_NAME)) : nullptr) {
        cover->play_anim_out();
        // A cover freed before its fade ended wakes this "gone": the chain runs all the same.
        co_await cover->animation_out_completed;
    } else {
        // One frame, so that the popups and guides find the bar's buttons where they show.
        co_await engine::wait_idle_frame(this);
    }
    check_show_tutorial();
}

void TitleScreen::press_start_game() {
    if (menus) menus->on_start_game_pressed();
}

void TitleScreen::on_bottom_button_toggle(int64_t index) {
    const auto& pages = tabs->get_children();
    // Each wrapper is set, not just the old and the new one, so the call works from any starting
    // state; an index without a page, such as 7, hides all five.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (auto* page = dynamic_cast<engine::Control*>(pages[i]))
            page->set_visible(static_cast<int64_t>(i) == index);
    }
    buttons_container->switch_buttons(index, false);
}

void TitleScreen::open_month_card_panel(const char* name, const engine::Dictionary& msg) {
    if (auto* ui = service<UI>(*this))
        ui->enqueue_or_open_ui(name, msg, panel_names::MONTH_CARD_DIR);
}

bool TitleScreen::check_month_card() {
    auto* app = service<App>(*this);
    auto* month_cards = service<MonthCards>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !month_cards || month_cards->is_month_card_check_once) return false;
    // Set before the panels are queued and kept in the MonthCards service, so the next visit's new
    // screen finds it true and leaves at the test above.
    month_cards->is_month_card_check_once = true;
    if (!other) return true;
    MonthcardDbInfo& cards = other->get_MonthcardDBInfo();
    // A collected day lasts until the next 06:00 (see PanelMonthcardDaily).
    const int64_t now = app->get_unix_timestamp();
    engine::Dictionary collectable;
    // Walks a copy of the ids, so a change to the service's list during enable_monthcard cannot
    // upset the loop.
    for (const std::string& id : std::vector<std::string>(month_cards->month_card_iapids)) {
        // A card without time left gets neither perk nor daily panel; a running one is enabled
        // even when there is nothing to collect now.
        if (cards.get_remain_duration(id) <= 0) continue;
        month_cards->enable_monthcard(id, false);
        if (cards.is_can_collect(id, now)) collectable.set(id, true);
    }
    // With one card ready and the timeout tip due, the daily panel goes first and the month card
    // panel after it; with the tip alone, the timeout panel opens. The tip is asked for once on
    // either path.
    if (!collectable.empty()) {
        open_month_card_panel(panel_names::MONTH_CARD_DAILY, collectable);
        if (cards.check_pop_timeout_tip()) open_month_card_panel(panel_names::MONTH_CARD, {});
    } else if (cards.check_pop_timeout_tip()) {
        open_month_card_panel(panel_names::MONTH_CARD_TIMEOUT, {});
    }
    return true;
}

void TitleScreen::on_gold_changed(int64_t num) {
    if (num != 0) to_check_gold_redpoints();
}

void TitleScreen::to_check_gold_redpoints() {
    // Bundles a burst of changes into one check: gold changing at 0.0, 0.3 and 0.9 seconds starts
    // one wait and one check at about 1.0; a change at 1.2 starts the next, for 2.2.
    if (is_checking_redpoints) return;
    is_checking_redpoints = true;
    start(check_gold_redpoints_later());
}

engine::Task<> TitleScreen::check_gold_redpoints_later() {
    co_await engine::wait_seconds(this, GOLD_CHECK_DELAY);
    // Cleared before the checks, so a gold change that comes during them starts a new wait instead
    // of being lost.
    is_checking_redpoints = false;
    if (auto* mastery = service<MasteryManager>(*this)) mastery->check_unlock_talent(true);
    if (auto* characters = service<Characters>(*this)) characters->check_character_redpoint();
}

// The finished type does not matter, as the chain is searched from its start each time.
void TitleScreen::on_tutorial_complete_handler(int64_t /*type*/) { check_show_tutorial(); }

void TitleScreen::on_tutorial_role_upgrade_handler() {
    auto* tutorials = service<TutorialManager>(*this);
    if (tutorials && tutorials->in_tutorial(TutorialManager::CHARACTER_UPGRADE_1))
        tutorials->complete_moduel_tutorial(TutorialManager::CHARACTER_UPGRADE_1);
}

void TitleScreen::_process(double /*delta*/) {
    auto* debug = service<DebugService>(*this);
    if (!debug || !debug->developer_keys) return;
    engine::Input& input = engine_of(*this).input();
    auto* currencies = service<Currencies>(*this);
    if (!currencies) return;
    if (input.is_action_just_pressed("ui_plus")) currencies->add_diamond(DEV_DIAMONDS);
    if (input.is_action_just_pressed("ui_minus")) {
        currencies->add_diamond(-DEV_DIAMONDS);
        auto* players = service<PlayerData>(*this);
        // If the balance falls to -20, it is put back to 0 and saved; one that stays at 0 or above
        // is left as add_diamond made it.
        if (players && players->getPlayer().diamond < 0) {
            players->getPlayer().diamond = 0;
            players->save();
        }
    }
}

}  // namespace game
