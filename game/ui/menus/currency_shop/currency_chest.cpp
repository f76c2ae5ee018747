/*
 * A shared base builds the panel, shows prices and opens chests through ChestDraws, while the gold
 * and diamond chests connect the buttons and decide which of them show. A press on a priced button
 * opens at once; a press on the advert button only asks AdManager for the advert, and the opening
 * follows in on_ad_event() when the reward is given. A successful opening leaves through the
 * on_open_chest signal. App's timer drives the countdowns through on_tick(), which also brings the
 * offers back when their time comes.
 */
#include "game/ui/menus/currency_shop/currency_chest.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 200;
constexpr const char* RED_DOT = "res://ui/panels/red_dot.svg";

MyMenuButton* chest_button(engine::Node* parent, const char* name, const char* key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, key));
    button->set_custom_minimum_size({0, 84});
    button->add_theme_font_size_override("font_size", text_size::CAPTION);
    return button;
}

// Time already past is shown as zero, so -5 seconds reads like 0; without the Text service the
// result is empty.
std::string countdown(const engine::Node& node, const char* key, int64_t seconds) {
    const auto* text = service<Text>(node);
    return text ? text->text(key, {TimeUtil::formatTimeHMS(std::max<int64_t>(seconds, 0))}) : "";
}

}  // namespace

// ---- the chest -------------------------------------------------------------------------------

CurrencyChest::CurrencyChest(const char* name, ChestType type)
    : engine::PanelContainer(name), chest_type(type) {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 20));
    set_h_size_flags(engine::SIZE_EXPAND_FILL);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 12);
    auto* title = column->add_new<engine::Label>(
        "Title", type == ChestType::GOLD ? "SHOP_GOLD_CHEST" : "SHOP_DIAMOND_CHEST");
    title->set_align(engine::HAlign::CENTER);
    title->add_theme_font_size_override("font_size", text_size::HINT);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    icon_ = column->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // The opening buttons have a box of their own, so that a chest can reorder them without moving
    // the title, icon or countdown.
    buttons_ = column->add_new<engine::VBoxContainer>("Buttons");
    buttons_->add_theme_constant_override("separation", 10);
    ad_ = chest_button(buttons_, "ButtonAdOpen", "SHOP_CHEST_AD");
    ad_red_point_ = ad_->add_new<engine::TextureRect>("RedPoint");
    ad_red_point_->set_custom_minimum_size({36, 36});
    ad_red_point_->set_expand(true);
    // Lets a press on the dot go to the advert button beneath it.
    ad_red_point_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The price buttons get their real text from show_price(), which needs the chest table and so
    // waits for _ready().
    open_ = chest_button(buttons_, "ButtonOpen", "");
    open10_ = chest_button(buttons_, "ButtonOpen10", "");
    time_ = column->add_new<engine::Label>("LabTime");
    // The countdown arrives as finished text, not as a key to translate.
    time_->set_auto_translate(false);
    time_->set_align(engine::HAlign::CENTER);
    time_->add_theme_font_size_override("font_size", text_size::TAG);
    detail_ = chest_button(column, "BtnDetail", "SHOP_CHEST_CONTENTS");
}

// Both chests call this first from their own _ready() and then fill in prices and button states.
void CurrencyChest::_ready() {
    engine::Engine& eng = engine_of(*this);
    icon_->set_texture(eng.textures().load(chest_type == ChestType::GOLD
                                               ? "res://ui/panels/zone_crate_1.svg"
                                               : "res://ui/panels/zone_crate_4.svg"));
    ad_red_point_->set_texture(eng.textures().load(RED_DOT));
    // Each chest hears the result of every advert, so the handlers must compare the place before
    // they act.
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &CurrencyChest::on_ad_event);
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, &CurrencyChest::on_tick);
    detail_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) {
            ui->open(chest_type == ChestType::GOLD ? panel_names::CHEST_GOLD_DETAIL
                                                   : panel_names::CHEST_DIAMOND_DETAIL,
                     {}, panel_names::CURRENCY_SHOP_DIR);
        }
    });
}

// Returns 0 for a chest that costs nothing and also for a missing row or service, so 0 alone does
// not prove that the chest is on sale; show_chest_open_button() looks up the row for that.
int64_t CurrencyChest::price_of(int64_t id) const {
    const auto* chests = service<ChestDraws>(*this);
    const GameDRShopChest* row = chests ? chests->chest_row(id) : nullptr;
    return row ? row->price : 0;
}

void CurrencyChest::show_price(MyMenuButton* button, int64_t id) {
    const auto* chests = service<ChestDraws>(*this);
    const GameDRShopChest* row = chests ? chests->chest_row(id) : nullptr;
    if (!row) {
        // A chest without a row cannot be bought, so its button goes away instead of showing a
        // price of 0.
        button->hide();
        return;
    }
    const auto* text = service<Text>(*this);
    // Only an opening count of exactly 1 takes the single text; any other count takes the text for
    // ten.
    const char* key = row->open_times == 1 ? "SHOP_CHEST_OPEN_1" : "SHOP_CHEST_OPEN_10";
    const char* currency = chest_type == ChestType::GOLD ? "SHOP_TOKENS" : "SHOP_CRYSTALS";
    button->set_text(text ? text->text(key, {std::to_string(row->price),
                                             engine_of(*this).translation().tr(currency)})
                          : std::to_string(row->price));
}

// Returns true only when ChestDraws accepted the payment and produced an opening, and emits the
// signal only then. A caller that uses something up for the opening has to test the result first.
bool CurrencyChest::open_chest(int64_t id, ChestDraws::Payment payment) {
    auto* chests = service<ChestDraws>(*this);
    if (!chests) return false;
    std::optional<ChestOpening> opening = chests->open(id, payment);
    if (!opening) return false;
    on_open_chest.emit(*opening);
    return true;
}

// ---- the gold chest --------------------------------------------------------------------------

GoldChest::GoldChest() : CurrencyChest(NAME, ChestType::GOLD) {
    open_->pressed.connect(
        this, [this] { open_chest(ChestDraws::GOLD_SINGLE, ChestDraws::Payment::PRICE); });
    open10_->pressed.connect(
        this, [this] { open_chest(ChestDraws::GOLD_TEN, ChestDraws::Payment::PRICE); });
    // Nothing is opened here: the chest waits for on_ad_event() to report the reward.
    ad_->pressed.connect(this, [this] {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::GOLD_CHEST);
    });
}

void GoldChest::_ready() {
    CurrencyChest::_ready();
    show_price(open_, ChestDraws::GOLD_SINGLE);
    show_price(open10_, ChestDraws::GOLD_TEN);
    refresh_btn();
}

// One test of the clock sets the whole advert offer: when free, the button is enabled with its dot
// and the countdown is hidden; otherwise all three are reversed. With App or OtherData missing the
// widgets stay as they are.
void GoldChest::refresh_btn() {
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !other) return;
    const int64_t now = app->get_unix_timestamp();
    const bool free = other->get_ShopDBInfo().ad_chest_isfree(now);
    ad_->set_disabled(!free);
    ad_red_point_->set_visible(free);
    time_->set_visible(!free);
    if (!free) {
        // The stored value serves as the moment of the next free opening, not of the last one:
        // with 4600 stored and the clock at 1000, 3600 seconds are left.
        time_->set_text(
            countdown(*this, "SHOP_NEXT_FREE", other->get_ShopDBInfo().last_ad_open_chest - now));
    }
}

void GoldChest::on_ad_event(const std::string& place, bool given) {
    // Stops on an advert that gave no reward and on one shown for another place.
    if (!given || place != AdManager::GOLD_CHEST) return;
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !other) return;
    // Free again at the next 06:00 from the clock itself.
    if (open_chest(ChestDraws::GOLD_SINGLE, ChestDraws::Payment::GRANTED))
        other->get_ShopDBInfo().set_ad_chest_timestamp(app->get_next_morning_timestamp());
    // Runs after the new time is stored, so that the button is disabled at once. A failed opening
    // stores nothing, and the offer stays.
    refresh_btn();
}

void GoldChest::on_tick(int64_t /*now*/) {
    // A hidden countdown means the offer is free and there is nothing to count. The refresh that
    // finds the time reached hides the label, which ends the work per tick.
    if (time_->is_visible()) refresh_btn();
}

// ---- the diamond chest -----------------------------------------------------------------------

DiamondChest::DiamondChest() : CurrencyChest(NAME, ChestType::DIAMOND) {
    free_ = chest_button(buttons(), "ButtonFreeOpen", "SHOP_CHEST_FREE");
    // New children go to the end, so the free button is moved above the advert and price buttons.
    buttons()->move_child(free_, 0);
    open_->pressed.connect(this, &DiamondChest::on_pressed_open_chest1);
    open10_->pressed.connect(
        this, [this] { open_chest(ChestDraws::DIAMOND_TEN, ChestDraws::Payment::PRICE); });
    free_->pressed.connect(this, [this] {
        open_chest(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::FREE_OFFER);
        // Runs whether or not the chest opened, so that the buttons match the state that
        // ChestDraws left.
        show_chest_open_button(price_of(ChestDraws::DIAMOND_SINGLE));
    });
    ad_->pressed.connect(this, [this] {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::DIAMOND_AD_CHEST);
    });
}

void DiamondChest::_ready() {
    CurrencyChest::_ready();
    ad_red_point_->hide();  // the daily advert opening has no red point
    show_price(open10_, ChestDraws::DIAMOND_TEN);
    // Also settles which of the free, advert and price buttons is visible at the start.
    set_one_price(price_of(ChestDraws::DIAMOND_SINGLE));
    if (auto* chests = service<ChestDraws>(*this)) {
        // Keeps the buttons right whenever ChestDraws reports the free opening used, not just
        // after a press on this panel.
        chests->free_opening_used.connect(
            this, [this] { show_chest_open_button(price_of(ChestDraws::DIAMOND_SINGLE)); });
    }
}

// Shows at most one way to open a single chest. The free opening comes first and hides the advert,
// the price and the countdown. After that, a price of 100 shows the advert button while one is
// left today and the price button once it is used; a price of 0 shows the price button in both
// cases. Without a row for the single chest none of them appears.
void DiamondChest::show_chest_open_button(int64_t price) {
    const auto* counters = service<CustomData>(*this);
    const auto* chests = service<ChestDraws>(*this);
    const bool single_sold = chests && chests->chest_row(ChestDraws::DIAMOND_SINGLE);
    if (counters && counters->currency_shop_free_chest_available.value == 1) {
        free_->set_visible(single_sold);
        ad_->hide();
        open_->hide();
        time_->hide();
        return;
    }
    free_->hide();
    const auto* app = service<App>(*this);
    const bool ad_left = app && app->is_diamond_ad_enable();
    ad_->set_visible(single_sold && ad_left && price > 0);
    open_->set_visible(single_sold && (!ad_left || price == 0));
    time_->set_visible(!ad_left);
    // Fills the countdown now instead of at the next timer event; the argument is not read. The
    // two methods do not call each other endlessly: the label is visible here only with no advert
    // left, and on_tick() calls back only when there is one.
    on_tick(0);
}

void DiamondChest::set_one_price(int64_t price) {
    // Kept for the advert and timer handlers, which refresh the buttons without asking for the
    // price again.
    current_price_ = price;
    show_price(open_, ChestDraws::DIAMOND_SINGLE);
    // Has to follow show_price(), which would otherwise write the number 0 over the word.
    if (price == 0) open_->set_text(engine_of(*this).translation().tr("MENU_FREE"));
    show_chest_open_button(price);
}

void DiamondChest::on_pressed_open_chest1() {
    const auto* tutorials = service<TutorialManager>(*this);
    // During the currency tutorial the same button opens the chest as a guide step instead of for
    // its price.
    const bool guide = tutorials && tutorials->in_tutorial(TutorialManager::CURRENCY);
    open_chest(ChestDraws::DIAMOND_SINGLE,
               guide ? ChestDraws::Payment::GUIDE : ChestDraws::Payment::PRICE);
    // Reads the price again after the attempt, so that the text and the choice of buttons follow
    // any change in the row.
    set_one_price(price_of(ChestDraws::DIAMOND_SINGLE));
}

void DiamondChest::on_ad_event(const std::string& place, bool given) {
    if (!given || place != AdManager::DIAMOND_AD_CHEST) return;
    auto* app = service<App>(*this);
    // A second result after the day's opening was used opens nothing.
    if (app && app->opon_diamond_ad_chest())
        open_chest(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::GRANTED);
    // Runs even when nothing was opened, so that a used-up advert gives way to the price button
    // and the countdown.
    show_chest_open_button(current_price_);
}

void DiamondChest::on_tick(int64_t /*now*/) {
    if (!time_->is_visible()) return;
    auto* app = service<App>(*this);
    if (!app) return;
    // Counts to the next morning reset, worked out anew on each tick, so no end time is stored
    // here.
    const int64_t left = app->get_next_morning_timestamp() - app->get_unix_timestamp();
    time_->set_text(countdown(*this, "SHOP_NEXT_FREE", left));
    // Once the advert is available again this hides the countdown and restores the button that
    // fits the stored price; later ticks then stop at the visibility test.
    if (app->is_diamond_ad_enable()) show_chest_open_button(current_price_);
}

}  // namespace game
