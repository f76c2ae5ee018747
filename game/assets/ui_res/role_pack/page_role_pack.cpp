/*
 * Shows one role pack offer with its rewards, price and remaining time, and hides it once bought.
 * The pack number given to the constructor selects the store id, which then drives the price, the
 * reward row, the purchase and the matching of its result. `_ready` connects the store and the App
 * timer, then fills the page and sets the countdown. The countdown is worked out afresh from the
 * pack's start time on each timer event, so the page keeps no remaining time of its own.
 */
#include "game/assets/ui_res/role_pack/page_role_pack.h"

#include <algorithm>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/offer_board.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/rewards/reward_entry.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/service_access.h"
#include "game/singletons/time_util.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

std::string_view pack_id(int pack) {
    switch (pack) {
        case 1: return PurchaseGrants::ROLE_PACK_1;
        case 2: return PurchaseGrants::ROLE_PACK_2;
        case 3: return PurchaseGrants::ROLE_PACK_3;
        // Any number other than 1 to 3 ends up as pack 4.
        default: return PurchaseGrants::ROLE_PACK_4;
    }
}

}  // namespace

PageRolePack::PageRolePack(int pack)
    : engine::PanelContainer("PageRolePack" + std::to_string(pack)), pack_(pack) {
    // The id has to be set before `_ready`, where the price and the rewards are looked up with it.
    load_iap_config();
    add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 20));
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 10);
    title_ = add_board_label(column, "Title", text_size::SUBTITLE, panel_look::ACCENT);
    // The text is a translation key built from the number, such as ROLE_PACK_2_TITLE for pack 2,
    // so a new pack needs its own key.
    title_->set_text("ROLE_PACK_" + std::to_string(pack) + "_TITLE");
    title_->set_auto_translate(true);
    items_ = column->add_new<engine::HBoxContainer>("Items");
    items_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    items_->add_theme_constant_override("separation", 12);
    countdown_ = add_board_label(column, "Countdown", text_size::NOTE);
    countdown_->hide();
    purchase_ = column->add_new<MyMenuButton>("PurchaseButton");
    purchase_->set_custom_minimum_size({0, 100});
    purchase_->add_theme_font_size_override("font_size", text_size::LEAD);
    purchase_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 20));
    purchase_->add_theme_color_override("font_color", panel_look::OUTLINE);
    purchase_->pressed.connect(this, &PageRolePack::on_purchase_pressed);
}

void PageRolePack::_ready() {
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PageRolePack::on_purchase_event);
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { refresh_countdown(); });
    _show_info();
    // Sets the countdown at once, without waiting for the first timer event.
    refresh_countdown();
}

engine::Button* PageRolePack::purchase_button() const { return purchase_; }

void PageRolePack::load_iap_config() { _iap_id = std::string(pack_id(pack_)); }

void PageRolePack::_show_info() {
    const auto* store = service<PuchaseManager>(*this);
    // Without the store, or without a row for this id, the reward list stays empty; the rest of
    // the page still works.
    const GameDRIap* row = store ? store->get_driap(_iap_id) : nullptr;
    purchase_->set_text(store ? store->get_price(_iap_id) : std::string());
    RewardEntries items;
    auto* characters = service<Characters>(*this);
    if (row) {
        for (const ItemItemExchange& item : row->items) {
            // A robot the player has already comes as its parts, as App grants it.
            const bool owned = characters && Characters::is_character_by_rewardid(item.id) &&
                               characters->get_character_current_quality(
                                   item.id - Characters::CHARACTER_REWARD_OFFSET) > 0;
            if (owned) {
                // The reward id less the offset is the character id, from which the id of its
                // parts is derived. The number of parts is the fixed switch count and not the
                // row's own `num`.
                items.push_back({Characters::characterid_to_rewardpieceid(
                                     item.id - Characters::CHARACTER_REWARD_OFFSET),
                                 Characters::ROLE_SWITCH_PIECE_COUNT});
            } else {
                items.push_back({item.id, item.num});
            }
        }
    }
    show_offer_rewards(items_, items);
}

int64_t PageRolePack::countdown_length() const {
    if (pack_ == 1) return PACK_1_HOURS * MetaTime::UNIX_HOUR;
    if (pack_ == 3) return PACK_3_HOURS * MetaTime::UNIX_HOUR;
    if (pack_ == 4) return RolePacks::ROLE_PACK_4_DURATION;
    // Zero means the pack has no time limit, as with pack 2; `countdown_end` then returns 0 and
    // the label stays hidden.
    return 0;
}

int64_t PageRolePack::countdown_end() const {
    const auto* packs = service<RolePacks>(*this);
    const int64_t length = countdown_length();
    if (!packs || length == 0) return 0;
    // Pack 4 has a start time of its own, while packs 1 and 3 count from a shared one.
    const int64_t start =
        pack_ == 4 ? packs->get_role_pack_4_start_time() : packs->get_role_pack_start_time();
    // A start of 0 or less counts as not started and gives no end.
    return start > 0 ? start + length : 0;
}

void PageRolePack::refresh_countdown() {
    const auto* clock = service<MetaClock>(*this);
    const int64_t end = countdown_end();
    // At or past the end the result is 0 or less, which hides the label. For a start at 1000 and a
    // window of 3600 the end is 4600: at 4000 there are 600 left, while a clock at 400 gives 4200,
    // which the text below caps at 3600.
    const int64_t left = clock && end > 0 ? end - clock->now() : 0;
    countdown_->set_visible(left > 0);
    // A clock set back before the start shows the whole window, never more.
    if (left > 0) countdown_->set_text(TimeUtil::formatTimeHMS(std::min(left, countdown_length())));
}

void PageRolePack::on_purchase_pressed() {
    if (_isGained) return;
    // This only starts the purchase; the page changes when the store's event comes back.
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(_iap_id);
}

void PageRolePack::on_purchase_event(const std::string& iap_id) {
    // The store's event carries the id of the product bought, so a page skips those of other
    // offers.
    if (iap_id != _iap_id) return;
    // From here on the button does nothing, even if the page is made visible again.
    _isGained = true;
    hide();
}

}  // namespace game
