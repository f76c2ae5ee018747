/*
 * Lays out the title screen's home page and keeps its entries in step with the game's services.
 * The constructor builds the tree of controls, _ready connects services and buttons, and
 * _exit_tree takes the red dots off again. After that the page mostly reacts: a service signal
 * leads to one of the check or refresh methods, which work out a button's visibility anew from the
 * services, and fit_btns_panel_size then hides a side column that has nothing left to show.
 * Services are looked up at each use and mostly treated as optional, so a missing one usually
 * hides an entry or skips a step.
 */
#include "game/ui/menus/title_screen/home_page.h"

#include <string>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/zone_ui/ui_zone.h"

namespace game {

namespace {

// The side columns start this far down, and the middle column 40 further, at 240. A change here
// moves all three.
constexpr double TOP_BAR_ROOM = 200;
constexpr double COLUMN_WIDTH = 230;
constexpr double ENTRY_HEIGHT = 104;
constexpr double ZONE_ART = 520;  // leaves a gap to the side columns
constexpr double TICK_SECONDS = 1.0;

// Sets the interval but does not start the timer; the caller has to connect and start it.
engine::Timer* tick_timer(engine::Node* parent, const char* name) {
    auto* timer = parent->add_new<engine::Timer>(name);
    timer->wait_time = TICK_SECONDS;
    return timer;
}

// Makes the common look of the page's secondary buttons. It connects nothing: presses are wired in
// _ready, apart from the first-charge button, which is wired when it is first shown.
MyMenuButton* entry(engine::Node* parent, const char* name, const char* text_key,
                    double width = COLUMN_WIDTH) {
    auto* button = parent->add_new<MyMenuButton>(name, text_key);
    button->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    button->add_theme_stylebox_override("normal", panel_look::board(panel_look::BOARD, 12));
    button->set_custom_minimum_size({width, ENTRY_HEIGHT});
    return button;
}

engine::Label* line(engine::Node* parent, const char* name, int size, engine::Color color) {
    auto* label = add_board_label(parent, name, size, color);
    label->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    label->add_theme_constant_override("outline_size", 8);
    // A label that took the pointer would swallow presses meant for what lies under it.
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

// A side column: its outer panel (shown while one of its buttons shows) and the box inside.
engine::VBoxContainer* side_column(engine::Control* page, const char* name, bool left,
                                   engine::Control*& outer) {
    // The result comes in two parts: outer is handed back through the reference, to be shown or
    // hidden as a whole, and the returned box is where the entries go.
    outer = page->add_new<engine::Control>(name);
    outer->set_anchors_and_offsets_preset(left ? engine::LayoutPreset::TOP_LEFT
                                               : engine::LayoutPreset::TOP_RIGHT);
    outer->set_offset(engine::Side::TOP, TOP_BAR_ROOM);
    // Offsets count from the anchored edge, so the right column uses negative ones: the left spans
    // 16 to 246 and the right -246 to -16, both 230 wide.
    outer->set_offset(engine::Side::LEFT, left ? 16 : -16 - COLUMN_WIDTH);
    outer->set_offset(engine::Side::RIGHT, left ? 16 + COLUMN_WIDTH : -16);
    outer->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* box = outer->add_new<engine::VBoxContainer>(left ? "VBoxLeft" : "VBoxRight");
    box->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
    box->add_theme_constant_override("separation", 14);
    // Outer panel and box both let the pointer through, so the gaps between entries do not block
    // the page behind.
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    return box;
}

}  // namespace

// Builds controls and default looks without asking for a service. What depends on saved progress
// waits for _ready, when services can be looked up through the tree.
HomePage::HomePage() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);

    // The middle: the zone card over Start, with the bottom group under it.
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // With the full-rect anchors this leaves 240 free at the top and, by the next line, 30 at the
    // bottom.
    column->set_offset(engine::Side::TOP, TOP_BAR_ROOM + 40);
    column->set_offset(engine::Side::BOTTOM, -30);
    column->add_theme_constant_override("separation", 22);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    zone_title = line(column, "ZoneTitle", text_size::TITLE_LARGE, panel_look::TEXT);
    auto* card = column->add_new<engine::Control>("ZoneCard");
    card->set_custom_minimum_size({ZONE_ART, ZONE_ART});
    card->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    card->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The pressable art, dimmed: it is what shows while the new zone waits for its panel.
    zone_shadow = card->add_new<MyTextureButton>("ZoneShadow");
    zone_shadow->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    zone_shadow->set_expand(true);
    zone_shadow->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    zone_shadow->set_self_modulate({0.25, 0.22, 0.3, 1});
    // A later child of the same card, so it is drawn over zone_shadow and covers the dimmed copy.
    // It ignores the pointer, which leaves zone_shadow to take the press whether this art is shown
    // or not.
    zone_button = card->add_new<engine::TextureRect>("ZoneButton");
    zone_button->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    zone_button->set_expand(true);
    zone_button->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    zone_button->set_mouse_filter(engine::MouseFilter::IGNORE);
    zone_max_wave = line(column, "ZoneMaxWave", text_size::BODY, panel_look::TEXT);
    zone_chest_button = entry(column, "ZoneChestButton", "HOME_ZONE_CHEST", 320);
    zone_chest_button->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    // Takes up the spare height, which pushes Start and the bottom group to the lower end of the
    // column.
    auto* filler = column->add_new<engine::Control>("Filler");
    filler->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    filler->set_mouse_filter(engine::MouseFilter::IGNORE);
    start_button = column->add_new<MyMenuButton>("StartButton", "MENU_START");
    start_button->add_theme_font_size_override("font_size", text_size::BANNER);
    start_button->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 24));
    start_button->add_theme_color_override("font_color", panel_look::OUTLINE);
    start_button->set_custom_minimum_size({560, 170});
    start_button->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    panel_bot = column->add_new<engine::HBoxContainer>("PanelBot");
    panel_bot->set_alignment(engine::BoxContainer::Alignment::CENTER);
    panel_bot->add_theme_constant_override("separation", 24);
    panel_bot->set_mouse_filter(engine::MouseFilter::IGNORE);
    partrol_button = entry(panel_bot, "PartrolButton", "HOME_PARTROL", 300);
    challenge_button = entry(panel_bot, "ChallengeButton", "HOME_CHALLENGE", 300);

    panel_left_vbox = side_column(this, "PanelLeft", true, panel_left);
    btn_sign_daily = entry(panel_left_vbox, "BtnSignDaily", "HOME_SIGN_DAILY");
    seven_day_button = entry(panel_left_vbox, "SevenDayButton", "HOME_SEVEN_DAY");
    // check_show_seven_day writes a text that is already translated and carries a countdown, so it
    // must not be treated as a translation key.
    seven_day_button->set_auto_translate(false);
    month_card_button = entry(panel_left_vbox, "MonthCardButton", "HOME_MONTH_CARD");
    first_charge_button = entry(panel_left_vbox, "FirstChargeButton", "HOME_FIRST_CHARGE");
    daily_gift_button = entry(panel_left_vbox, "DailyGiftButton", "HOME_DAILY_GIFT");
    piece_button = entry(panel_left_vbox, "PieceButton", "HOME_PIECE");
    danger_pack_button = entry(panel_left_vbox, "DangerPackButton", "HOME_DANGER_PACK");
    // The scene keeps the zone packs' entry hidden; the page does not decide it.
    danger_pack_button->hide();
    role_pack_button = entry(panel_left_vbox, "RolePackButton", "MENU_ROLE_PACK");
    role_pack_timer = tick_timer(role_pack_button, "RolePackTimer");
    john_pack_button = entry(panel_left_vbox, "JohnPackButton", "MENU_JOHN_PACK");
    john_pack_timer = tick_timer(john_pack_button, "JohnPackTimer");
    no_ads_button = entry(panel_left_vbox, "BtnNoads", "MENU_NO_ADS");
    no_ads_timer = tick_timer(no_ads_button, "NoadsTimer");
    // Hidden until the checks run from _ready decide about them, so none of the three shows before
    // its state is known.
    for (MyMenuButton* timed : {role_pack_button, john_pack_button, no_ads_button}) timed->hide();
    main_timer = tick_timer(this, "Timer");

    panel_right_vbox = side_column(this, "PanelRight", false, panel_right);
    options_button = entry(panel_right_vbox, "OptionsButton", "HOME_OPTIONS");
    social_button = entry(panel_right_vbox, "SocialButton", "HOME_SOCIAL");
    qualifying_button = entry(panel_right_vbox, "QualifyingButton", "HOME_QUALIFYING");
    fund_button = entry(panel_right_vbox, "FundButton", "HOME_FUND");
    // The button sits in a box of its own, and it is the box that show_module_buttons shows or
    // hides. fit_btns_panel_size looks at direct children of the column, so it counts the box and
    // not the button.
    gatcha = panel_right_vbox->add_new<engine::VBoxContainer>("Gatcha");
    gatcha->set_mouse_filter(engine::MouseFilter::IGNORE);
    gatcha_button = entry(gatcha, "GatchaButton", "HOME_GATCHA");
}

void HomePage::_ready() {
    // Tells _exit_tree that there are bindings to take back.
    entered_ = true;
    auto* tutorials = service<TutorialManager>(*this);
    if (auto* characters = service<Characters>(*this))
        characters->role_selected.connect(this, &HomePage::on_role_selected);
    if (auto* zones = service<ZoneProgress>(*this))
        zones->zone_unlocked.connect(this, &HomePage::on_zone_unlocked);
    if (auto* grants = service<PurchaseGrants>(*this))
        grants->home_ui_reward_gain.connect(this, &HomePage::on_home_ui_reward_gain_handler);
    if (tutorials) tutorials->module_unlock.connect(this, &HomePage::on_module_unlock_handler);
    if (auto* purchases = service<PuchaseManager>(*this))
        purchases->purchase_event.connect(this, &HomePage::on_purchase_event_handler);
    // The signal carries a string that the handler does not take, so a lambda drops it.
    if (auto* grants = service<PurchaseGrants>(*this)) {
        grants->role_pack_bought.connect(this,
                                         [this](const std::string&) { on_role_pack_handler(); });
    }
    if (auto* ads = service<AdManager>(*this))
        ads->no_ads_show.connect(this, &HomePage::check_no_ads_btn);
    // A new player level may make a fund reward claimable, so the app is asked to check again.
    if (auto* currencies = service<Currencies>(*this)) {
        currencies->player_levelUp_event.connect(this, [this](int64_t) {
            if (auto* app = service<App>(*this)) app->check_exists_can_fund();
        });
    }
    role_pack_timer->timeout.connect(this, &HomePage::_on_RolePackTimer_timeout);
    john_pack_timer->timeout.connect(this, &HomePage::_on_JohnPackTimer_timeout);
    no_ads_timer->timeout.connect(this, &HomePage::_on_NoadsTimer_timeout);
    main_timer->timeout.connect(this, &HomePage::_on_Timer_timeout);
    // Of the page's four timers this is the one started here; the other three are connected above
    // but left stopped at this point.
    main_timer->start();
    // Each pair of button and dot bound here is unbound in _exit_tree. An entry added to one list
    // has to be added to the other as well.
    if (auto* points = service<RedPointManager>(*this)) {
        points->bind_detail(challenge_button, RedPointManager::MAIN_CHALLENGE_BUTTON);
        points->bind_detail(first_charge_button, RedPointManager::MAIN_FIRST_CHARGE_BUTTON);
        points->bind_detail(btn_sign_daily, RedPointManager::MAIN_BUTTON_SIGN_DAY);
        points->bind_detail(seven_day_button, RedPointManager::MAIN_SEVEN_DAY_BUTTON);
        points->bind_detail(partrol_button, RedPointManager::MAIN_BUTTON_PARTROL);
        points->bind_detail(zone_chest_button, RedPointManager::MAIN_ZONE_REWARD);
        points->bind_detail(fund_button, RedPointManager::MAIN_FUND_BUTTON);
    }
    check_show_frist_charge_btn();
    // The cursor is refreshed when the page is entered, whatever state the run is in.
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
    if (auto* run = service<RunData>(*this)) {
        // reset_rundata lets whoever opens the page keep the run's data; otherwise the run starts
        // clean from here.
        if (reset_rundata) run->reset();
        if (run->reload_music) {
            if (auto* music = service<MusicManager>(*this)) music->play(0.0);
        } else {
            // A false flag skips the music for one visit. It is set back to true here, so the next
            // visit plays it again unless someone clears it first.
            run->reload_music = true;
        }
    }
    // Settles the visibility of the entries before their presses are connected below.
    show_module_buttons();

    start_button->pressed.connect(this, &HomePage::on_start_game_pressed);
    zone_shadow->pressed.connect(this, &HomePage::on_zone_pressed);
    zone_chest_button->pressed.connect(
        this, [this] { open_panel(panel_names::ZONE_CHEST, panel_names::ZONE_DIR); });
    options_button->pressed.connect(this, [this] { open_panel(panel_names::OPTIONS); });
    // This entry opens no panel; a press just shows a tip.
    qualifying_button->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->show_tip_message(QUALIFYING_TIP);
    });
    social_button->pressed.connect(this, [this] { open_panel(panel_names::SOCIAL); });
    partrol_button->pressed.connect(this, [this] { open_panel(panel_names::PATROL); });
    challenge_button->pressed.connect(this, [this] { open_panel(panel_names::CHALLENGE); });
    fund_button->pressed.connect(this, [this] { open_panel(panel_names::FUND); });
    btn_sign_daily->pressed.connect(this, [this] { open_panel(panel_names::SIGN_DAILY); });
    seven_day_button->pressed.connect(this, [this] { open_panel(panel_names::SEVEN_DAY); });
    // The app's own timer drives the seven-day countdown, so its text keeps running and the entry
    // goes away when the time is up.
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { check_show_seven_day(); });
    month_card_button->pressed.connect(
        this, [this] { open_panel(panel_names::MONTH_CARD, panel_names::MONTH_CARD_DIR); });
    daily_gift_button->pressed.connect(this, [this] { open_panel(panel_names::DAILY_GIFT); });
    piece_button->pressed.connect(this, &HomePage::on_piece_pressed);
    role_pack_button->pressed.connect(
        this, [this] { open_panel(panel_names::ROLE_PACK, panel_names::ROLE_PACK_DIR); });
    john_pack_button->pressed.connect(this, [this] { open_panel(panel_names::JOHN_PACK); });
    no_ads_button->pressed.connect(this, [this] { open_panel(panel_names::NO_ADS); });
    // Opened through the UI service directly because open_panel passes an empty message and this
    // panel gets one.
    danger_pack_button->pressed.connect(this, [this] {
        engine::Dictionary msg;
        msg.set("on_menus", true);
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::DANGER_PACK, msg);
    });
    // The role packs offered for the first time: their button shows at once.
    if (auto* popups = service<PopupManager>(*this))
        popups->role_pack_unlock.connect(this, &HomePage::on_role_pack_handler);

    // From here the page's content is filled in: the piece entry, the zone card and the red dots.
    refresh_daily_piece();
    show_zone_info();
    show_red_point();
    gatcha_button->pressed.connect(this, [this] { open_panel(panel_names::GATCHA); });
    // Comes last, so a popup opens over a page that is already filled and connected.
    if (auto* popups = service<PopupManager>(*this)) popups->check_pop_up();
}

// Does its work once for each _ready: without entered_ it returns at once, so leaving the tree
// before _ready, or twice in a row, unbinds nothing.
void HomePage::_exit_tree() {
    if (!entered_) return;
    entered_ = false;
    // The red-point service outlives the page; its dots must not keep watching a freed page.
    if (auto* points = service<RedPointManager>(*this)) {
        // Each call names both the dot and the button, the same pair that _ready bound.
        points->unbind_info(RedPointManager::MAIN_CHALLENGE_BUTTON, challenge_button);
        points->unbind_info(RedPointManager::MAIN_FIRST_CHARGE_BUTTON, first_charge_button);
        points->unbind_info(RedPointManager::MAIN_BUTTON_SIGN_DAY, btn_sign_daily);
        points->unbind_info(RedPointManager::MAIN_SEVEN_DAY_BUTTON, seven_day_button);
        points->unbind_info(RedPointManager::MAIN_BUTTON_PARTROL, partrol_button);
        points->unbind_info(RedPointManager::MAIN_ZONE_REWARD, zone_chest_button);
        points->unbind_info(RedPointManager::MAIN_FUND_BUTTON, fund_button);
    }
}

// Opens a panel with an empty message; without the UI service the press does nothing.
void HomePage::open_panel(const char* name, const char* sub_dir) {
    if (auto* ui = service<UI>(*this)) ui->open(name, {}, sub_dir);
}

// The dynamic_cast gives null when there is no UI service or when what was opened is not a UiZone;
// then nothing is connected.
void HomePage::on_zone_pressed() {
    auto* ui = service<UI>(*this);
    auto* zones = ui ? dynamic_cast<UiZone*>(ui->open(panel_names::ZONE, {}, panel_names::ZONE_DIR,
                                                      UI::SCENE_SUFFIX, UI::UI_LAYER::MIDDLE))
                     : nullptr;
    // The card shows the zone chosen there.
    if (zones) {
        // The chosen zone passed by the signal is ignored, because show_zone_info reads the
        // current zone from ZoneProgress itself.
        zones->zone_select_signal.connect(this,
                                          [this](const GameDRGameZone*) { show_zone_info(); });
    }
}

void HomePage::on_first_charge_pressed() { open_panel(panel_names::FIRST_CHARGE); }

// Tells the panel whether the piece was already collected. Without OtherData the key is left out
// of the message rather than set to false.
void HomePage::on_piece_pressed() {
    engine::Dictionary msg;
    if (auto* other = service<OtherData>(*this))
        msg.set("gained", other->get_StatisticsInfo().gain_gift_piece);
    if (auto* ui = service<UI>(*this)) ui->open(panel_names::GIFT_PIECE, msg);
}

// Decides the entries afresh from two sources: modules unlocked in the tutorial service and the
// number of plays. It may run any number of times, as on_module_unlock_handler calls it for each
// unlock. The fit at the end has to follow the visibility changes, since it reads them.
void HomePage::show_module_buttons() {
    const auto* app = service<App>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    // Without the tutorial service a module counts as locked.
    const auto unlocked = [tutorials](int64_t type) {
        return tutorials && tutorials->is_module_unlock(type);
    };
    month_card_button->set_visible(unlocked(TutorialManager::MONTH_CARD));
    check_show_frist_charge_btn();
    check_show_sign_daily();
    check_show_seven_day();
    refresh_daily_piece();
    // One threshold opens the bottom group, the fund and the gatcha box together. A count equal to
    // OPEN_PLAY_COUNT is enough, and without the app they stay hidden.
    const bool open = app && app->get_play_count() >= OPEN_PLAY_COUNT;
    panel_bot->set_visible(open);
    partrol_button->set_visible(open);
    challenge_button->set_visible(open);
    fund_button->set_visible(open);
    gatcha->set_visible(open);
    check_show_daily_gift();
    on_role_pack_handler();
    check_no_ads_btn();
    fit_btns_panel_size();
}

// Shown from OPEN_PLAY_COUNT plays on, until the gift has been taken. The dot's number below is
// set whether the button is visible or not.
void HomePage::check_show_frist_charge_btn() {
    const auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    const bool visible = app && other && app->get_play_count() >= OPEN_PLAY_COUNT &&
                         !other->get_GiftDBInfo().is_get_frist_charge;
    first_charge_button->set_visible(visible);
    // This method runs many times over the life of the page. Without the flag each run that shows
    // the button would add a connection, and one press would open the panel several times.
    if (visible && !first_charge_connected_) {
        first_charge_connected_ = true;
        first_charge_button->pressed.connect(this, &HomePage::on_first_charge_pressed);
    }
    // The gift can be collected once anything was bought: the dot counts the purchases.
    if (auto* points = service<RedPointManager>(*this); points && other) {
        points->set_red_point_num(RedPointManager::MAIN_FIRST_CHARGE_BUTTON,
                                  other->get_ShopDBInfo().purchase_times);
    }
}

// Leaves the column's own visibility alone; show_module_buttons and show_red_point, which call it,
// both reach fit_btns_panel_size later on.
void HomePage::check_show_sign_daily() {
    const auto* tutorials = service<TutorialManager>(*this);
    btn_sign_daily->set_visible(tutorials &&
                                tutorials->is_module_unlock(TutorialManager::DAILY_SIGN));
}

// Compares the event's end with the app's clock. With an end of 1000 and a clock at 940, 60 are
// left and the entry shows; at 1000 the rest is 0 and it still shows; at 1001 it is -1 and it
// hides. A missing service gives the same -1.
void HomePage::check_show_seven_day() {
    const auto* app = service<App>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    const auto* seven_day = service<SevenDayManager>(*this);
    const int64_t left =
        app && seven_day ? seven_day->get_end_stamp() - app->get_unix_timestamp() : -1;
    const bool shown =
        left >= 0 && tutorials && tutorials->is_module_unlock(TutorialManager::SEVENT_CHALLENGE);
    // This runs on each tick of the app's timer, so the columns are fitted again just when the
    // visibility really changes.
    if (shown != seven_day_button->is_visible()) {
        seven_day_button->set_visible(shown);
        fit_btns_panel_size();
    }
    // The text is built anew on each call because the remaining time changes; a hidden entry is
    // spared the work.
    if (shown) {
        seven_day_button->set_text(engine_of(*this).translation().tr("HOME_SEVEN_DAY") + "\n" +
                                   TimeUtil::formatTimeHMS2(left));
    }
}

// Needs both a status of 1 from the app and the unlocked module; if either fails, or a service is
// missing, the entry hides.
void HomePage::check_show_daily_gift() {
    const auto* app = service<App>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    daily_gift_button->set_visible(app && tutorials && app->daily_gift_status() == 1 &&
                                   tutorials->is_module_unlock(TutorialManager::DAILY_GIFT));
    fit_btns_panel_size();
}

// The entry goes away once gain_gift_piece is set. on_home_ui_reward_gain_handler calls this after
// the piece is collected, so the button does not wait for the next visit.
void HomePage::refresh_daily_piece() {
    auto* other = service<OtherData>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    piece_button->set_visible(other && tutorials && !other->get_StatisticsInfo().gain_gift_piece &&
                              tutorials->is_module_unlock(TutorialManager::DAILY_PIECE));
    fit_btns_panel_size();
}

// A column shows while at least one direct child is a visible control. Children that are not
// controls do not count, so a column with all its entries hidden disappears as a whole.
void HomePage::fit_btns_panel_size() {
    const auto any_visible = [](const engine::Node* box) {
        for (const engine::Node* child : box->get_children()) {
            const auto* control = dynamic_cast<const engine::Control*>(child);
            if (control && control->is_visible()) return true;
        }
        return false;
    };
    panel_left->set_visible(any_visible(panel_left_vbox));
    panel_right->set_visible(any_visible(panel_right_vbox));
}

// Fills the zone card from ZoneProgress. Without that service it returns early and leaves the card
// as it was.
void HomePage::show_zone_info() {
    const auto* zones = service<ZoneProgress>(*this);
    if (!zones) return;
    auto art = zones->get_current_zone_texture();
    // Both layers get the same picture, so hiding the upper one changes the brightness and not the
    // motif.
    zone_button->set_texture(art);
    zone_shadow->set_normal_texture(art);
    // While unlocked_zone_id is above 0 the bright art is hidden and the dimmed copy under it
    // shows; on_zone_unlocked brings it back.
    zone_button->set_visible(zones->unlocked_zone_id <= 0);
    const int64_t zone_id = zones->get_current_zone_id();
    engine::Engine& eng = engine_of(*this);
    zone_title->set_text(eng.translation().tr("ZONE_TITLE_" + std::to_string(zone_id)));
    const int64_t best = zones->get_zone_max_wave();
    // This value is a flag and not a wave number, so it has to be caught before it is printed as
    // one.
    if (best == ZoneProgress::PASS_WAVE_FLAG) {
        zone_max_wave->set_text(PASSED_TEXT);
        return;
    }
    const GameDRGameZone* zone = zones->get_current_zone_config();
    // Without a zone configuration the total is 0 rather than a read through a null pointer.
    const size_t waves = zone ? zone->waves.size() : 0;
    const auto* text = service<Text>(*this);
    const std::string best_text =
        text ? text->text("ZONE_TITLE_MAX_WAVE", {std::to_string(best)}) : std::to_string(best);
    // Without the Text service a best of 12 in a zone with 20 waves reads "12/20"; with it, the
    // first part is the translated sentence around the 12.
    zone_max_wave->set_text(best_text + "/" + std::to_string(waves));
}

// Has the services count again what can be claimed, then decides the matching entries.
// check_show_daily_gift is the last of the three checks and also fits the columns, which covers
// the two before it.
void HomePage::show_red_point() {
    // The feature services that count their own dots come with their features. The first
    // tutorial run is started by the start-up scene alone: a title screen opened without it
    // stays the title screen.
    if (auto* app = service<App>(*this)) app->check_exists_can_SignDaily();
    if (auto* seven_day = service<SevenDayManager>(*this)) seven_day->check_exists_can_seven_day();
    check_show_sign_daily();
    check_show_seven_day();
    check_show_daily_gift();
    if (auto* challenges = service<ChallengeManager>(*this)) challenges->check_exists_can_gain();
    auto* characters = service<Characters>(*this);
    // The zone rewards are checked for the current character, so this step needs both services.
    if (auto* zones = service<ZoneProgress>(*this); zones && characters)
        zones->check_has_zone_reward(characters->get_current_character_id());
}

void HomePage::on_zone_unlocked() { zone_button->show(); }

// The id is not used: show_zone_info asks ZoneProgress for everything it displays.
void HomePage::on_role_selected(int64_t /*character_id*/) { show_zone_info(); }

// Reacts to two reward names, each with the entry it concerns; other names change nothing here.
void HomePage::on_home_ui_reward_gain_handler(const std::string& name) {
    if (name == "charge_gift") check_show_frist_charge_btn();
    if (name == "daily_piece") refresh_daily_piece();
}

// The module's type is ignored and the entries are all decided again, so a newly unlocked module
// needs no case of its own here.
void HomePage::on_module_unlock_handler(int64_t /*type*/) { show_module_buttons(); }

// Does not look at which product was bought; it checks again the entries that a purchase can
// change.
void HomePage::on_purchase_event_handler(const std::string& /*iap_id*/) {
    check_show_frist_charge_btn();
    check_show_daily_gift();
    check_no_ads_btn();
    // A fund track bought elsewhere may open claims.
    if (auto* app = service<App>(*this)) app->check_exists_can_fund();
}

// Either side may be null, for a page that is only closed or only opened. The signal goes out in
// those cases too, so its listeners must expect a null.
void HomePage::switch_page(engine::Control* from, engine::Control* to) {
    if (from) from->hide();
    if (to) to->show();
    menu_page_switched.emit(from, to);
}

// A run that can be continued is not replaced: the player is sent to the continue panel and the
// method ends there. required_service yields a reference, so this path relies on the App being
// present.
void HomePage::on_start_game_pressed() {
    auto& app = required_service<App>(*this);
    if (app.can_continue_game()) {
        if (auto* ui = service<UI>(*this)) ui->enqueue_or_open_ui(panel_names::CONTINUE_GAME);
        return;
    }
    app.new_game();
    auto* tutorials = service<TutorialManager>(*this);
    // Reached after new_game alone; choosing Start with a run to continue leaves this tutorial
    // step open.
    if (tutorials && tutorials->in_tutorial(TutorialManager::CHARACTER_UPGRADE_1))
        tutorials->complete_moduel_tutorial(TutorialManager::CHARACTER_UPGRADE_1, true, false);
}

// The same choice between continuing and a new run, but it leaves the tutorial alone and does
// nothing without an App.
void HomePage::on_start_game_2_pressed() {
    if (auto* app = service<App>(*this)) {
        if (app->can_continue_game()) {
            if (auto* ui = service<UI>(*this)) ui->enqueue_or_open_ui(panel_names::CONTINUE_GAME);
            return;
        }
        app->new_game();
    }
}

}  // namespace game
