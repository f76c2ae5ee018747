/*
 * Lays out the currency shop page, keeps it up to date and carries out what its buttons ask for.
 * The constructor builds the fixed groups, and `_ready` connects the services, adds the cells that
 * come from the tables and draws the first state. A press either spends diamonds, calls a service
 * or starts an advert; an advert's reward is granted only when its event comes back to
 * `on_ad_handler`. Afterwards the page reads the services again instead of keeping its own totals.
 * The second timer runs the countdowns, and becoming visible redraws everything and starts the
 * currency guide if it is due.
 */
#include "game/ui/menus/currency_shop/panel_currency_shop.h"

#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shop_role_offers.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/currency_shop/currency_chest.h"
#include "game/ui/menus/currency_shop/currency_shop_cells.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double TOP_BAR_ROOM = 170;
constexpr double SIDE_ROOM = 24;
constexpr int COLUMNS = 3;
// The diamond rows' pictures, by their place among the rows.
constexpr const char* DIAMOND_SPRITE = "res://ui/rewards/icon_diamond.svg";

engine::Label* list_label(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->set_align(engine::HAlign::CENTER);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    return label;
}

// The grid shrinks to its cells and is centred, so the columns keep their width instead of
// stretching with the page.
engine::GridContainer* cell_grid(engine::Node* parent, const char* name) {
    auto* grid = parent->add_new<engine::GridContainer>(name);
    grid->set_columns(COLUMNS);
    grid->add_theme_constant_override("h_separation", 18);
    grid->add_theme_constant_override("v_separation", 18);
    grid->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    return grid;
}

// The zone packs that can still be bought: one per unlocked zone.
int64_t enabled_danger_packs(const DangerPackManager& packs) {
    // Zones count from 1 and the highest one is included: with a maximum of 3 and only zone 2's
    // pack gained, the result is 2. A maximum of 0 gives 0, which makes `redraw` hide the group.
    int64_t count = 0;
    for (int64_t zone = 1; zone <= packs.get_max_difficult(); ++zone) {
        if (!packs.isGained_danger_pack(zone)) ++count;
    }
    return count;
}

}  // namespace

// `list_` has to exist before the first `add_group`, and the order of those calls is the order on
// the page. The diamond and gold grids stay empty here, because their rows need the configuration
// that `build_rows` fetches from a service.
PanelCurrencyShop::PanelCurrencyShop() : engine::ScrollContainer(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_offset(engine::Side::TOP, TOP_BAR_ROOM);
    set_horizontal_scroll_mode(ScrollMode::DISABLED);
    set_vertical_scroll_mode(ScrollMode::NEVER);
    set_offset(engine::Side::LEFT, SIDE_ROOM);
    // Offsets count from the matching edge of the parent, so the right one is negative to move
    // inwards by the same 24 as the left.
    set_offset(engine::Side::RIGHT, -SIDE_ROOM);
    list_ = add_new<engine::VBoxContainer>("List");
    list_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    list_->add_theme_constant_override("separation", 36);

    auto* time = add_group("GroupTime", "");
    double_time_ = list_label(time, "LabDoubleTimeLimit", text_size::NOTE);
    double_time_->set_autowrap(true);
    double_time_->add_theme_color_override("font_color", panel_look::ACCENT);

    auto* chests = add_group("GroupChest", "SHOP_GROUP_CHESTS");
    auto* chest_row = chests->add_new<engine::HBoxContainer>("Chests");
    chest_row->add_theme_constant_override("separation", 16);
    chest_gold = chest_row->add_child(std::make_unique<GoldChest>());
    chest_diamond = chest_row->add_child(std::make_unique<DiamondChest>());

    auto* roles = add_group("GroupRoles", "SHOP_GROUP_ROLES");
    role_grid_ = cell_grid(roles, "RoleContainerItem");
    // The cells are made once for the fixed number of places and reused. Each cell's index in
    // `role_items` equals its `place`, which `refresh_roles` relies on when it hands out offers.
    for (int64_t place = 0; place < ShopRoleOffers::OFFER_COUNT; ++place) {
        auto* cell = role_grid_->add_child(std::make_unique<ItemRoleBuy>(place));
        cell->on_buy_click.connect(this, &PanelCurrencyShop::on_role_buy);
        role_items.push_back(cell);
    }
    auto* refresh_row = roles->add_new<engine::HBoxContainer>("Refresh");
    refresh_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    refresh_row->add_theme_constant_override("separation", 24);
    refresh_time_ = list_label(refresh_row, "refreshTimeLimit", text_size::NOTE);
    refresh_role_ = refresh_row->add_child(
        std::make_unique<MyMenuButton>("BtnRefreshRole", "SHOP_REFRESH_ROLES"));
    refresh_role_->set_custom_minimum_size({320, 84});
    refresh_role_->add_theme_font_size_override("font_size", text_size::LABEL);

    auto* diamonds = add_group("GroupDiamond2", "SHOP_GROUP_DIAMONDS");
    diamond_grid_ = cell_grid(diamonds, "GridContainerItem");

    auto* danger = add_group("GroupDanger", "SHOP_GROUP_ZONE_PACKS");
    danger_button_ =
        danger->add_child(std::make_unique<MyMenuButton>("BtnZonePacks", "SHOP_ZONE_PACKS_OPEN"));
    danger_button_->set_custom_minimum_size({0, 96});
    danger_button_->add_theme_font_size_override("font_size", text_size::LABEL);

    auto* gold = add_group("GroupGold", "SHOP_GROUP_GOLD");
    gold_grid_ = cell_grid(gold, "GoldContainerItem");
    // Needed for `_process`, which watches for a developer key.
    set_process(true);
}

// Appends a group to the list and returns it for the caller to fill. `name` is also the handle by
// which `group` finds it later, so renaming one means changing the lookups and the scroll targets
// too.
engine::VBoxContainer* PanelCurrencyShop::add_group(const char* name, const char* title_key) {
    auto* group = list_->add_new<engine::VBoxContainer>(name);
    group->add_theme_constant_override("separation", 18);
    group->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // An empty key adds no title label at all, so no gap is left for one.
    if (*title_key) {
        auto* title = group->add_new<engine::Label>("Title", title_key);
        title->set_align(engine::HAlign::CENTER);
        title->add_theme_font_size_override("font_size", text_size::SUBTITLE);
        title->add_theme_color_override("font_color", panel_look::ACCENT);
    }
    return group;
}

engine::Control* PanelCurrencyShop::group(const char* name) const {
    // Looks only among the direct children of the list and gives null for an unknown name.
    // `redraw` and `on_update_sec` use the result unchecked, so the names they pass must stay
    // those given in the constructor.
    return dynamic_cast<engine::Control*>(list_->find_child(name, false));
}

// Connects first and draws last. `build_rows` must come before `redraw`, which walks the cells it
// creates. A service that is absent just leaves its connection out, and the page is still built.
void PanelCurrencyShop::_ready() {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelCurrencyShop::on_ad_handler);
    if (auto* app = service<App>(*this)) {
        app->global_timer_event.connect(this, &PanelCurrencyShop::on_update_sec);
        app->shop_scroll_target.connect(this, &PanelCurrencyShop::on_shop_scroll_target_handler);
    }
    if (auto* packs = service<DangerPackManager>(*this))
        packs->danger_pack_purchase.connect(this, [this](const std::string&) { redraw(); });
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelCurrencyShop::on_purchase_handler);
    if (auto* offers = service<ShopRoleOffers>(*this)) {
        offers->offers_changed.connect(this, &PanelCurrencyShop::refresh_roles);
        // Runs after the connection above, so a change signalled during this call already reaches
        // `refresh_roles`; the role cells it writes to exist since the constructor.
        offers->refresh_role_items(false);
    }
    chest_gold->on_open_chest.connect(this, &PanelCurrencyShop::on_chest_open);
    chest_diamond->on_open_chest.connect(this, &PanelCurrencyShop::on_chest_open);
    refresh_role_->pressed.connect(this, [this] {
        // Only starts the advert. The new offers come from `on_ad_handler` once the reward has
        // been given.
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::SHOP_ROLE_REFRESH);
    });
    danger_button_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::DANGER_PACK);
    });
    visibility_changed.connect(this, &PanelCurrencyShop::on_visibility_changed);
    build_rows();
    refresh_roles();
    redraw();
}

// Meant to run once: it appends cells without clearing, so a second call would show each row
// twice. Without the configuration both grids stay empty and the two advert pointers are left as
// they were.
void PanelCurrencyShop::build_rows() {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return;
    for (const GameDRIap& row : app->config()->DTIap.get_data_list()) {
        // Rows with another use type get no cell here, so `on_purchase_handler` finds no match for
        // their ids.
        if (row.usetype != 0) continue;
        auto* cell =
            diamond_grid_->add_child(std::make_unique<ItemDiamondBuy>(row, DIAMOND_SPRITE));
        cell->on_buy_click.connect(this, &PanelCurrencyShop::on_buy_item);
        // The page follows a single advert cell; if the table held two such rows, the later one
        // would be the one kept.
        if (cell->is_ad) cur_ad_diamond_item = cell;
        diamond_items.push_back(cell);
    }
    for (const GameDRGoldIap& row : app->config()->DTGoldIap.get_data_list()) {
        auto* cell = gold_grid_->add_child(std::make_unique<ItemGoldBuy>(row));
        cell->on_buy_click.connect(this, &PanelCurrencyShop::on_gold_buy);
        // Decided by the row and not by `cell->is_ad`, which is still false at this point and only
        // turns true in `redraw` while the advert use is free.
        if (row.buyType == static_cast<int64_t>(Gameget_type::AD)) cur_ad_gold_item = cell;
        gold_items.push_back(cell);
    }
}

// ---- redraws ---------------------------------------------------------------------------------

void PanelCurrencyShop::redraw() {
    // The whole group goes when no unlocked zone has a pack left, and comes back once a newly
    // unlocked zone adds one.
    if (auto* packs = service<DangerPackManager>(*this))
        group("GroupDanger")->set_visible(enabled_danger_packs(*packs) > 0);
    refresh_ad_diamond();
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (app && other) {
        const int64_t now = app->get_unix_timestamp();
        for (ItemGoldBuy* cell : gold_items) {
            // Only the advert row can be free, and only until its use is spent. After that
            // `set_ad(false)` turns the same cell into an ordinary purchase with its diamond
            // price.
            const bool ad_row = cell == cur_ad_gold_item;
            cell->set_ad(ad_row && other->get_ShopDBInfo().is_ad_gold_free(now));
        }
    }
    refresh_double_marks();
    // Writes the countdowns at once instead of waiting for the next tick. The argument is not read
    // there, and without the app service the call returns early, so the 0 has no effect.
    on_update_sec(app ? app->get_unix_timestamp() : 0);
}

void PanelCurrencyShop::refresh_ad_diamond() {
    const auto* currencies = service<Currencies>(*this);
    if (cur_ad_diamond_item && currencies)
        cur_ad_diamond_item->set_free_count(currencies->get_diamond_ad_count());
}

void PanelCurrencyShop::refresh_double_marks() {
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !other) return;
    const ShopDbInfo& shop = other->get_ShopDBInfo();
    // The window is measured in local time, the same clock that `on_update_sec` uses for its
    // countdown, while the free gold advert is checked against the unix time.
    const bool window = shop.in_double_daimond_during(app->get_local_timestamp());
    // The mark belongs to the first purchase of each row: with the window open, a row already
    // bought loses it while its neighbours keep theirs.
    for (ItemDiamondBuy* cell : diamond_items)
        cell->set_double(window && !shop.is_purchase_iap(cell->config_diamond->id));
}

void PanelCurrencyShop::refresh_roles() {
    const auto* offers = service<ShopRoleOffers>(*this);
    if (!offers) return;
    const std::vector<RoleOffer> list = offers->offers();
    // Goes through the cells rather than the offers, so no stale offer remains: with two offers
    // and three cells, the last cell receives an empty offer and hides itself.
    for (size_t place = 0; place < role_items.size(); ++place)
        role_items[place]->set_offer(place < list.size() ? list[place] : RoleOffer{});
}

// ---- buying ----------------------------------------------------------------------------------

void PanelCurrencyShop::on_buy_item(ItemDiamondBuy* cell) {
    // No use is counted here, since the advert may end without a reward; the count changes in
    // `on_ad_handler`.
    if (cell->is_ad) {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ADD_DIAMOND);
        return;
    }
    // The store's answer is granted centrally, doubled or not; this page redraws on it.
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(cell->config_diamond->id);
}

void PanelCurrencyShop::on_purchase_handler(const std::string& iap_id) {
    for (ItemDiamondBuy* cell : diamond_items) {
        // Compares with the shown rows because the event carries the id of whichever product was
        // bought. Other products leave the marks alone.
        if (cell->config_diamond->id == iap_id) refresh_double_marks();
    }
}

void PanelCurrencyShop::on_gold_buy(ItemGoldBuy* cell) {
    // Reads the state last set by `redraw`, so the same cell leads to an advert while free and to
    // a diamond payment afterwards.
    if (cell->is_ad) {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ADD_GOLD);
        return;
    }
    auto* currencies = service<Currencies>(*this);
    auto* rewards = service<RewardManger>(*this);
    // The payment stands last in the condition, so no diamonds are taken when the currency or
    // reward service is absent. When it fails, the handler stops before granting gold or advancing
    // the task.
    if (!currencies || !rewards || !currencies->try_sub_diamond(cell->config_gold->price, true))
        return;
    rewards->gain_reward_by_id(Currencies::REWARD_ID_GOLD, cell->config_gold->gold, true);
    // The daily task counts gold bought, not presses.
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_task_daily_event("GOLD", 1);
}

void PanelCurrencyShop::on_role_buy(ItemRoleBuy* cell) {
    // Only the place is passed on; the offers service works out what it holds. The cell is not
    // changed here but through `offers_changed`.
    if (auto* offers = service<ShopRoleOffers>(*this)) offers->buy(cell->place);
}

void PanelCurrencyShop::on_ad_handler(const std::string& place, bool given) {
    // An advert that ended without its reward changes nothing, so the free use is still there for
    // another try.
    if (!given) return;
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    auto* currencies = service<Currencies>(*this);
    auto* rewards = service<RewardManger>(*this);
    if (!app || !other || !currencies || !rewards) return;
    const int64_t now = app->get_unix_timestamp();
    // The remaining count is checked again when the reward arrives, not just when the button was
    // drawn, so an event with no use left grants nothing.
    if (place == AdManager::ADD_DIAMOND && cur_ad_diamond_item &&
        currencies->get_diamond_ad_count() > 0) {
        // Never doubled.
        rewards->gain_reward_by_id(Currencies::REWARD_ID_DIAMOND,
                                   cur_ad_diamond_item->config_diamond->diamond, true);
        // The use must be recorded before the refresh, which reads the count back: going from 1
        // left to 0 disables the button.
        currencies->set_diamond_ad();
        refresh_ad_diamond();
    } else if (place == AdManager::ADD_GOLD && cur_ad_gold_item &&
               other->get_ShopDBInfo().is_ad_gold_free(now)) {
        // Stored before `redraw`, which asks again whether the gold is free; in the other order
        // the cell would be drawn from the old time and still offer the advert.
        other->get_ShopDBInfo().set_last_ad_gold_time(now);
        rewards->gain_reward_by_id(Currencies::REWARD_ID_GOLD, cur_ad_gold_item->config_gold->gold,
                                   true);
        currencies->set_gold_ad_count();
        if (auto* challenges = service<ChallengeManager>(*this))
            challenges->trigger_task_daily_event("GOLD", 1);
        redraw();
    } else if (place == AdManager::SHOP_ROLE_REFRESH) {
        if (auto* offers = service<ShopRoleOffers>(*this)) offers->refresh_role_items(true);
    }
    // Also reached for places that matched no branch above, so the shop's red point is checked
    // after each given reward once the services are present.
    currencies->check_main_shop_redpoint();
}

// ---- chests ----------------------------------------------------------------------------------

void PanelCurrencyShop::on_chest_open(const ChestOpening& opening) {
    auto* ui = service<UI>(*this);
    if (!ui || !opening.row) return;
    // The two arrays run in parallel: the id and the amount at the same index describe one reward,
    // so they must be filled together and in the same order.
    engine::Array ids;
    engine::Array amounts;
    for (const RewardEntry& row : opening.rewards) {
        ids.push_back(row.id);
        amounts.push_back(row.amount);
    }
    const char* panel =
        opening.row->open_times == 1 ? panel_names::CHEST_REWARD_1 : panel_names::CHEST_REWARD_10;
    ui->open(panel,
             {{"chest_id", opening.row->id},
              {"reward_array", ids},
              {"amount_array", amounts},
              {"in_tutorial", current_is_tutorial}},
             panel_names::CURRENCY_SHOP_DIR);
}

// ---- timers, scrolling and the guide ---------------------------------------------------------

void PanelCurrencyShop::on_update_sec(int64_t /*now*/) {
    // A hidden page skips its ticks. Nothing is lost, because `on_visibility_changed` calls
    // `redraw`, which ends here and works out the times afresh.
    if (!is_visible_in_tree()) return;
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    auto* offers = service<ShopRoleOffers>(*this);
    const auto* text = service<Text>(*this);
    if (!app || !other || !offers || !text) return;
    const int64_t local = app->get_local_timestamp();
    const int64_t remain = offers->seconds_left(local);
    if (remain > 0) {
        refresh_time_->set_text(text->text("REFRESH_TIME_LEFT", {TimeUtil::formatTimeHMS(remain)}));
    } else {
        // When the time has run out the offers are renewed, and the label keeps its old text until
        // a later pass finds time left again.
        offers->refresh_role_items(true);
    }
    // Once the end of the window has been handled, the rest is skipped on later ticks, so the
    // marks are not rewritten each second.
    if (is_stop_double) return;
    const ShopDbInfo& shop = other->get_ShopDBInfo();
    // With a finish at 1000 and local time 940, 60 seconds are left and the group shows; at 1000
    // nothing is left, so the group hides, the flag is set and the marks are refreshed. A finish
    // of 0 also hides the group but leaves the flag unset, so a window that starts later is still
    // picked up.
    const int64_t left = shop.double_diamond_finish_timestamp - local;
    group("GroupTime")->set_visible(left > 0);
    if (left > 0 && shop.in_double_daimond_during(local)) {
        double_time_->set_text(text->text("DIAMOND_DOUBLE_LIMIT", {TimeUtil::formatTimeHMS(left)}));
    } else if (shop.double_diamond_finish_timestamp != 0) {
        double_time_->set_text(text->text("DIAMOND_DOUBLE_LIMIT", {TimeUtil::formatTimeHMS(0)}));
        is_stop_double = true;
        refresh_double_marks();
    }
}

// The targets are words chosen by the sender, not group names: "character" leads to the chests. An
// unknown word leaves `name` null and the page stays where it is.
void PanelCurrencyShop::on_shop_scroll_target_handler(const std::string& target_name) {
    const char* name = nullptr;
    if (target_name == "gold") name = "GroupGold";
    if (target_name == "character") name = "GroupChest";
    if (target_name == "diamond") name = "GroupDiamond2";
    if (name) start(scroll_to_later(name));
}

// `group_name` is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's string.
engine::Task<> PanelCurrencyShop::scroll_to_later(std::string group_name) {
    // The position is read a frame later, so that layout changes made in the current frame can
    // settle first. The groups are direct children of the list, so their y serves as the scroll
    // offset.
    co_await engine::wait_idle_frame(this);
    if (engine::Control* target = group(group_name.c_str())) set_v_scroll(target->get_position().y);
}

void PanelCurrencyShop::on_visibility_changed() {
    if (!is_visible_in_tree()) {
        // Returns to the top while hidden, so the next opening does not start where the last one
        // ended.
        set_v_scroll(0);
        return;
    }
    redraw();
    auto* tutorials = service<TutorialManager>(*this);
    // Worked out anew at each showing and kept for `on_chest_open`, which tells the reward panel
    // whether the guide is running.
    current_is_tutorial = tutorials && tutorials->in_tutorial(TutorialManager::CURRENCY);
    if (!current_is_tutorial) return;
    // The price is set to 0 before the guide points at the button, because the finger's action
    // below runs the chest's own single opening, which should then cost nothing.
    chest_diamond->set_one_price(0);
    tutorials->show_external_tutorial_simple(chest_diamond->open_button(),
                                             [this] { chest_diamond->on_pressed_open_chest1(); });
}

void PanelCurrencyShop::_process(double /*delta*/) {
    const auto* debug = service<DebugService>(*this);
    // Does nothing unless developer keys are on and the page is visible; then releasing the down
    // action opens the chest offer.
    if (!debug || !debug->developer_keys || !is_visible_in_tree()) return;
    if (engine_of(*this).input().is_action_just_released("ui_down")) {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::CHEST_OFFER);
    }
}

}  // namespace game
