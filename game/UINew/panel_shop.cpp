// The shop's screen and its opening: the layout, the offers of a new visit, the title, the
// inventories, the focus rules, the pause menu, the stats panel and the synergy popup.
#include "game/UINew/panel_shop.h"

#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/items/weapon_data.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/global/gold_icon.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/inventory_small_element.h"
#include "game/ui/menus/ingame/item_popup.h"
#include "game/ui/menus/ingame/new_item_popup.h"
#include "game/ui/menus/ingame/pause_menu.h"
#include "game/ui/menus/ingame/stat_container.h"
#include "game/ui/menus/ingame/stat_popup.h"
#include "game/ui/menus/ingame/synergy.h"
#include "game/ui/menus/shop/gold_label.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/shop/shop_items_container.h"
#include "game/zones/zone_data.h"

namespace game {

namespace {

constexpr double MARGIN = 28;
constexpr double GO_HEIGHT = 150;
constexpr engine::Color GROUND = engine::Color::from_rgba8(30, 27, 36);

MyMenuButton* shop_button(engine::Node* parent, const char* name, const char* text, int size) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text));
    button->add_theme_font_size_override("font_size", size);
    return button;
}

// The run's cells open the tapped item's popup.
std::unique_ptr<InventoryElement> small_cell() {
    // Passed to both inventories as their element_scene, so it is a recipe for cells and not a
    // shared cell. The popup is likewise given as a function that makes a new one per call.
    auto cell = std::make_unique<InventorySmallElement>();
    cell->itemPopup = [] { return std::make_unique<NewItemPopup>(); };
    return cell;
}

}  // namespace

PanelShop::PanelShop() : engine::Control(ROOT_NAME) { build_layout(); }

// Creates the nodes and wires the screen's own buttons, reading no service, since it runs from the
// constructor before the screen is in the tree; _ready fills in the run's data. Children are added
// from back to front: ground, content, backdrop, stats panel, popups and finally the pause menu,
// so a new overlay belongs after the content.
void PanelShop::build_layout() {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* ground = add_new<engine::ColorRect>("Background", GROUND);
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);

    auto* column = add_new<engine::VBoxContainer>("Content");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, MARGIN);
    column->add_theme_constant_override("separation", 22);
    // Kept so that pausing can hide the whole layout at once while the ground stays.
    content_ = column;

    auto* top = column->add_new<engine::HBoxContainer>("Top");
    pause_button_ = shop_button(top, "PauseButton", "II", text_size::BODY);
    pause_button_->set_custom_minimum_size({110, 96});
    title_ = add_board_label(top, "Title", text_size::TITLE_LARGE, panel_look::ACCENT);
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    stats_button_ = shop_button(top, "StatsButton", "STATS_TITLE", text_size::LABEL);
    stats_button_->set_custom_minimum_size({180, 96});

    row_ = column->add_child(std::make_unique<ShopItemsContainer>());

    auto* money = column->add_new<engine::HBoxContainer>("RerollRow");
    money->add_theme_constant_override("separation", 18);
    // The name matters: _ready looks this icon up as "BoltIcon" to give it its texture.
    money->add_child(std::make_unique<GoldIcon>())->set_name("BoltIcon");
    gold_ = money->add_child(std::make_unique<GoldLabel>());
    gold_->add_theme_font_size_override("font_size", text_size::HEADING);
    gold_->add_theme_color_override("font_color", panel_look::TEXT);
    gold_->set_custom_minimum_size({140, 0});
    gold_->set_valign(engine::VAlign::CENTER);
    reroll_ = money->add_child(std::make_unique<RerollButton>());
    reroll_->set_custom_minimum_size({0, 110});
    reroll_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    reroll_->label()->add_theme_font_size_override("font_size", text_size::BODY);
    auto* ad_column = money->add_new<engine::VBoxContainer>("AdReroll");
    ad_column->set_custom_minimum_size({300, 0});
    ad_reroll_ = shop_button(ad_column, "AdRerollButton", "SHOP_AD_REROLL", text_size::HINT);
    ad_reroll_->set_custom_minimum_size({0, 80});
    // As tall as the ad button above it, so the column keeps its height and the tip does not jump
    // when one of the two stands in for the other.
    ad_reroll_placeholder_ = ad_column->add_new<engine::Control>("AdRerollPlaceholder");
    ad_reroll_placeholder_->set_custom_minimum_size({0, 80});
    ad_reroll_tip_ = add_board_label(ad_column, "AdRerollTip", text_size::TAG, panel_look::TEXT);
    // This is a text key and not the final wording, which is why automatic translation is switched
    // on for the label.
    ad_reroll_tip_->set_text("SHOP_AD_REROLL_TIP");
    ad_reroll_tip_->set_auto_translate(true);
    ad_reroll_tip_->set_autowrap(true);

    weapons_ = column->add_child(std::make_unique<DoubleWeaponContainer>());
    weapons_->elements()->set_columns(8);
    weapons_->elements()->element_scene = small_cell;
    items_ = column->add_child(std::make_unique<DoubleItemContainer>());
    items_->nb_columns = 8;
    items_->elements()->element_scene = small_cell;
    // An empty control that takes up all spare height and so pushes the go button to the bottom of
    // the screen.
    column->add_new<engine::Control>("Room")->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    go_ = shop_button(column, "GoButton", "SHOP_GO", text_size::TITLE_LARGE);
    go_->set_custom_minimum_size({0, GO_HEIGHT});

    block_background_ = add_new<engine::ColorRect>("BlockBackground", panel_look::BACKDROP);
    block_background_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The backdrop darkens the screen without catching input; presses pass through it to what lies
    // beneath.
    block_background_->set_mouse_filter(engine::MouseFilter::IGNORE);
    block_background_->hide();

    auto* stats_panel = add_new<engine::PanelContainer>("StatsPanel");
    stats_panel->add_theme_stylebox_override("panel", panel_look::board());
    stats_panel->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    // The -470 is minus half of the 940 minimum width, so the two numbers have to change together.
    stats_panel->set_position({-470, -700});
    stats_panel->set_custom_minimum_size({940, 0});
    auto* stats_column = stats_panel->add_new<engine::VBoxContainer>("Column");
    auto made = std::make_unique<DoubleStatsContainer>();
    made->add_rows(
        {"STAT_MAX_HP", "STAT_HP_REGENERATION", "STAT_LIFESTEAL", "STAT_PERCENT_DAMAGE",
         "STAT_MELEE_DAMAGE", "STAT_RANGED_DAMAGE", "STAT_ELEMENTAL_DAMAGE", "STAT_ATTACK_SPEED"},
        {"STAT_CRIT_CHANCE", "STAT_ENGINEERING", "STAT_RANGE", "STAT_ARMOR", "STAT_DODGE",
         "STAT_SPEED", "STAT_LUCK", "STAT_HARVESTING"});
    stats_ = stats_column->add_child(std::move(made));
    shop_button(stats_column, "CloseBtn", "MENU_BACK", text_size::BODY)
        ->pressed.connect(this, &PanelShop::_on_CloseBtn_pressed);
    stats_panel->hide();
    stats_panel_ = stats_panel;

    synergy_popup_ = add_child(std::make_unique<SynergyContainer>());
    synergy_popup_->set_name("SynergyPopup");
    synergy_popup_->hide();
    item_popup_ = add_child(std::make_unique<ItemPopup>());
    stat_popup_ = add_child(std::make_unique<StatPopup>());
    focus_manager_ = add_child(std::make_unique<FocusManager>());
    pause_menu_ = add_child(std::make_unique<PauseMenu>());
    pause_menu_->set_name("PauseMenu");
    pause_menu_->hide();

    // These buttons belong to this screen and exist already, so they are wired here; signals from
    // the run, the ads, the cards and the popups are connected in _ready.
    reroll_->pressed.connect(this, &PanelShop::_on_RerollButton_pressed);
    ad_reroll_->pressed.connect(this, &PanelShop::_on_AdRerollButton_pressed);
    stats_button_->pressed.connect(this, &PanelShop::_on_StatsButton_pressed);
    go_->pressed.connect(this, &PanelShop::_on_GoButton_pressed);
    pause_button_->pressed.connect(this, [this] { pause_menu_->pause(); });
}

// Restores or draws the offers first, then fills the widgets from them, and only then connects the
// run, card and popup signals, so the filling does not set off the handlers. Without RunData it
// stops at once, leaving an empty layout.
void PanelShop::_ready() {
    RunData* run = service<RunData>(*this);
    if (!run) return;
    _initial_free_rerolls = rule_whole(run->effects, rules::FREE_REROLLS);
    // A new visit starts with its full allowance of free rerolls; for a resumed one,
    // take_saved_state replaces both numbers with the saved ones.
    _free_rerolls = _initial_free_rerolls;

    if (auto* ads = service<AdManager>(*this)) {
        ads->ad_event.connect(this, &PanelShop::on_ad_event);
        ads->ad_inter_event.connect(this, &PanelShop::on_ad_inter_event);
    }
    // Has to be set before the cards are filled below, as it is handed to them with the offers.
    _ad_collect_count = RunData::DEFAULT_SHOP_A_COLLECT_TIMES;
    if (run->resumed_from_state) {
        take_saved_state();
        // The flag holds for one opening only. Left set, the next shop would load the saved offers
        // again instead of drawing new ones.
        run->resumed_from_state = false;
        _need_to_set_locked = true;
    } else {
        choose_opening_offers();
        // Cleared only after the opening offers are chosen, so the locks of the previous shop can
        // still be read while choosing.
        run->locked_shop_items.clear();
        set_opening_reroll_price();
        refresh_reroll_price();
    }

    pause_menu_->paused.connect(this, &PanelShop::on_pause_menu_paused);
    pause_menu_->unpaused.connect(this, &PanelShop::on_pause_menu_unpaused);
    block_background_->hide();
    write_title();

    row_->set_shop_items(_shop_items, _ad_collect_count);
    // Only a resumed visit needs this: the run still lists its locked offers, but the cards were
    // just built anew and do not show it. A card is matched to an offer by my_id, and cards or
    // offers without an item are passed over.
    if (_need_to_set_locked) {
        for (ShopItem* card : row_->cards()) {
            if (!card->item_data) continue;
            for (const ShopOffer& locked : run->locked_shop_items) {
                if (locked.item && locked.item->my_id == card->item_data->my_id)
                    card->lock_visually();
            }
        }
    }

    if (auto* icon = dynamic_cast<GoldIcon*>(find_child("BoltIcon")))
        icon->set_icon(engine_of(*this).textures().load(ShopItem::BOLT_ICON));
    gold_->init();
    weapons_->set_data(get_weapons_label_text(), Category::WEAPON,
                       {run->weapons.begin(), run->weapons.end()});
    items_->set_data(tr("ITEMS"), Category::ITEM, {run->items.begin(), run->items.end()}, true);
    refresh_reroll_price();

    // Connected after gold_ and the reroll price are set up, so the handler finds both ready.
    run->gold_changed.connect(this, &PanelShop::on_gold_changed);
    row_->shop_item_bought.connect(this, &PanelShop::on_shop_item_bought);
    row_->focus_lost.connect(this, &PanelShop::on_focus_lost);
    row_->mouse_hovered_category.connect(this, &PanelShop::on_category_hovered);
    row_->mouse_exited_category.connect(this, [this](ShopItem*) { synergy_popup_->hide(); });
    // Each purchase is announced to both inventories; nothing here sorts weapons from items.
    item_bought.connect(this, [this](const std::shared_ptr<ItemParentData>& item) {
        weapons_->elements()->on_item_bought(item);
        items_->elements()->on_item_bought(item);
    });
    item_popup_->item_cancel_button_pressed.connect(this,
                                                    &PanelShop::on_item_cancel_button_pressed);
    item_popup_->item_discard_button_pressed.connect(this,
                                                     &PanelShop::on_item_discard_button_pressed);
    item_popup_->item_combine_button_pressed.connect(this,
                                                     &PanelShop::on_item_combine_button_pressed);
    // The tapped cell's popup carries the buttons; the hover popup shows the card only.
    focus_manager_->init(item_popup_, stat_popup_, weapons_, items_, nullptr, nullptr, false);
    focus_manager_->focus_lost.connect(this, &PanelShop::on_focus_lost);
    // Once a cell of the inventories has focus, the cards' buy and lock buttons stop taking it.
    focus_manager_->element_focused.connect(this, [this](InventoryElement*) {
        row_->disable_shop_buttons_focus();
        row_->disable_shop_lock_buttons_focus();
    });
    // The handler takes a plain Control, so a lambda adapts the element pointer to it.
    focus_manager_->element_pressed.connect(
        this, [this](InventoryElement* element) { on_element_pressed(element); });

    ShopItem* focused = row_->focus();
    if (focused) synergy_popup_->hide();

    // Saved once the offers, the price and the free rerolls are settled, so what is stored
    // describes this visit and not the one before.
    save_shop_state();
    ad_reroll_tip_->set_visible(run->current_wave >= AD_REROLL_FROM_WAVE);
    // The tip depends on the wave alone, while the button starts hidden behind its placeholder
    // until delayed_opening has it updated.
    ad_reroll_->hide();
    ad_reroll_placeholder_->show();
    // Locking or unlocking an offer can change what a reroll costs. Connected last, so restoring
    // the locks above does not trigger it.
    run->shop_item_locked.connect(this, [this](const ShopOffer&, bool) { refresh_reroll_price(); });
    start(delayed_opening());
}

// Holds back the weapon combine check, the ad reroll button and the interstitial check until the
// screen has been up for OPENING_DELAY. The wait is bound to this node.
engine::Task<> PanelShop::delayed_opening() {
    co_await engine::wait_seconds(this, OPENING_DELAY);
    check_show_weapons_combine();
    update_ad_reroll_button();
    check_show_inter();
}

void PanelShop::write_title() {
    const RunData* run = service<RunData>(*this);
    const Text* text = service<Text>(*this);
    const auto* zones = service<ZoneService>(*this);
    if (!run || !text) return;
    // The title names the wave ahead, not the one just played. In a zone of 20 waves, a
    // current_wave of 18 gives wave 19, and 19 gives 20, which equals the zone's wave count and so
    // reads as the boss wave. Without a zone the numbered title is used.
    const int64_t coming = run->current_wave + 1;
    const bool boss = zones && zones->current_zone &&
                      coming == static_cast<int64_t>(zones->current_zone->waves_data.size());
    const std::string wave =
        boss ? text->tr("BOSS_WAVE") : text->text("WAVE", {std::to_string(coming)});
    title_->set_text(text->tr("MENU_SHOP") + " (" + wave + ")");
}

// Reads back the offers and reroll numbers of an interrupted visit. Progress data is required
// here, unlike the optional services elsewhere, because there is nothing to resume without it.
void PanelShop::take_saved_state() {
    const auto& progress = required_service<ProgressData>(*this);
    const engine::Dictionary& state = progress.current_run_state;
    _reroll_price = state.get("reroll_price").to_int();
    // A state without this key gives -1, which no real price equals, so it can be told apart from
    // a free reroll at 0.
    _last_reroll_price = state.get("last_reroll_price", -1).to_int();
    _initial_free_rerolls = state.get("initial_free_rerolls").to_int();
    _free_rerolls = state.get("free_rerolls").to_int();
    _shop_items.clear();
    for (const engine::Variant& pair : state.get("shop_items").as_array()) {
        // Each saved offer is a pair of the item and a whole number. A pair whose first part is
        // not an item is dropped, so the row may come back with fewer offers than were saved.
        if (auto item = pair.at(0).as<ItemParentData>())
            _shop_items.push_back({item, pair.at(1).to_int()});
    }
}

// Three weapons held with six slots end in "(3/6)". The slot count comes from the run's effects,
// so an effect that changes it shows at the next refresh; without a run both numbers are 0.
std::string PanelShop::get_weapons_label_text() const {
    const RunData* run = service<RunData>(*this);
    const size_t held = run ? run->weapons.size() : 0;
    const auto slots = run ? rule_whole(run->effects, rules::WEAPON_SLOT) : 0;
    return tr("WEAPONS") + " (" + std::to_string(held) + "/" + std::to_string(slots) + ")";
}

void PanelShop::refresh_weapons_title() { weapons_->set_label(get_weapons_label_text()); }

void PanelShop::on_gold_changed(int64_t gold) {
    gold_->update_gold(gold);
    // The button is set up again with the price it already stands for. free_refresh_shown_ has to
    // be asked first, or a change of gold would put a price on a reroll that is still free.
    if (free_refresh_shown_) {
        reroll_->init(0, FREE_TEXT);
    } else {
        reroll_->init(_used_reroll_price);
    }
}

// ---- focus ------------------------------------------------------------------------------------

void PanelShop::on_focus_lost() {
    // Focus falls back to the reroll button while a reroll costs nothing, and otherwise to the go
    // button, so a player without a pointer is never left with no focus.
    if (_reroll_price == 0) {
        reroll_->grab_focus();
    } else {
        go_->grab_focus();
    }
}

void PanelShop::on_element_pressed(engine::Control* element) {
    const auto* cell = dynamic_cast<InventoryElement*>(element);
    // Only a weapon cell darkens the screen behind its popup. Any other item, an empty cell or a
    // null element fails the cast and sends focus back to its default place.
    if (cell && dynamic_cast<const WeaponData*>(cell->item.get())) {
        block_background_->show();
    } else {
        on_focus_lost();
    }
}

void PanelShop::_on_StatsButton_pressed() {
    stats_panel_->show();
    stats_->update_stats();
    // The shared pop-in grows the panel from nothing to its full size.
    if (auto* tweens = service<TweenManager>(*this)) {
        // Shrunk only when the tween service is there to grow it again; without this check the
        // panel would stay at zero size and never be seen.
        stats_panel_->set_scale({0, 0});
        tweens->do_panel_show(stats_panel_);
    }
}

void PanelShop::_on_CloseBtn_pressed() { stats_panel_->hide(); }

void PanelShop::on_category_hovered(ShopItem* card) {
    // Synergies are shown for weapons only, so a card with another item, or an emptied one, leaves
    // the popup as it was.
    if (!card || !dynamic_cast<const WeaponData*>(card->item_data.get())) return;
    // The text goes in before the wait, because the popup's size, and with it the position,
    // follows from the text.
    synergy_popup_->set_synergies_text(card->item_data);
    start(place_synergy_popup(card));
}

// Takes a handle and not a raw pointer, as the card may be gone by the time the frame has passed;
// the handle then gives null and the popup is not shown.
engine::Task<> PanelShop::place_synergy_popup(engine::Handle<ShopItem> card) {
    // Its size is known one frame later.
    co_await engine::wait_idle_frame(this);
    ShopItem* shown = card.get();
    if (!shown) co_return;
    synergy_popup_->show();
    synergy_popup_->set_pos_from(*shown, shown->index);
}

// ---- the pause menu ---------------------------------------------------------------------------

void PanelShop::on_pause_menu_paused() {
    // Saved before the menu takes over, so a player who leaves from there can come back to the
    // same offers and prices.
    save_shop_state();
    content_->hide();
}

void PanelShop::on_pause_menu_unpaused() {
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
    content_->show();
    // Comes after the content is shown again, since a hidden button cannot take focus.
    on_focus_lost();
}

}  // namespace game
