#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/items/shop_offer.h"
#include "game/singletons/panel_names.h"
#include "game/ui/menus/ingame/item_popup_owner.h"

namespace engine {
class Button;
class ColorRect;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class DoubleItemContainer;
class DoubleStatsContainer;
class DoubleWeaponContainer;
class FocusManager;
class GoldLabel;
class ItemPopup;
class MyMenuButton;
class PauseMenu;
class RerollButton;
class ShopItem;
class ShopItemsContainer;
class StatPopup;
class SynergyContainer;
class WeaponData;

// The shop between waves "UINew/PanelShop", its root named "Shop": three offer cards to buy
// with scrap bolts or for an ad, rerolls by bolts, for free and by ad, the run's weapons and
// items (a tapped weapon combines or recycles in its popup), the stats, and Go, which saves the
// run and loads the next wave. Everything of the run lives in RunData; the fields below are
// this visit's own, saved with the run at the points where a visit can be left.
//
// Opening, offers and rerolls are in panel_shop.cpp and panel_shop_rerolls.cpp; buying,
// combining, recycling and leaving in panel_shop_buying.cpp.
class PanelShop : public engine::Control, public ItemPopupOwner {
public:
    static constexpr const char* PATH = "UINew/PanelShop";
    static constexpr const char* ROOT_NAME = "Shop";
    static constexpr double OPENING_DELAY = 0.5;
    static constexpr int64_t AD_REROLL_FROM_WAVE = 5;
    static constexpr int64_t AD_REROLLS_PER_VISIT = 1;
    // Each locked card adds a fifth of the reroll price, in tenths.
    static constexpr int64_t LOCK_SURCHARGE_TENTHS = 2;
    static constexpr const char* FREE_TEXT = "Free";
    static constexpr const char* TIER_UP_PANEL = panel_names::WEAPON_TIER_UP;
    static constexpr const char* TIER_UP_SUB_DIR = panel_names::WEAPON_TIER_UP_DIR;
    static constexpr const char* CRYSTALS_OFFER = panel_names::CRYSTALS_OFFER;
    static constexpr const char* NO_ADS_PANEL = panel_names::NO_ADS;

    PanelShop();

    // ---- the visit's state
    std::vector<ShopOffer> _shop_items;
    int64_t _reroll_price = 0;
    int64_t _last_reroll_price = -1;
    int64_t _used_reroll_price = 0;
    int64_t _initial_free_rerolls = 0;
    int64_t _free_rerolls = 0;
    int64_t _reroll_count = AD_REROLLS_PER_VISIT;
    int64_t _ad_collect_count = 2;
    bool _go_button_pressed = false;
    bool _need_to_set_locked = false;

    // ---- offers and rerolls (panel_shop_rerolls.cpp)
    // The refill after the last card has been bought.
    void on_RerollButton(bool has_new_rerolls);
    // The charged reroll price with the lock surcharge and the free refresh, on its button.
    void refresh_reroll_price();
    std::string get_weapons_label_text() const;
    void _on_RerollButton_pressed();
    void _on_AdRerollButton_pressed();
    void check_show_inter();
    // The saved shop state of this visit, with the run.
    void save_shop_state();
    int64_t locked_card_count() const;

    // ---- buying, combining, recycling, leaving (panel_shop_buying.cpp)
    void on_shop_item_bought(ShopItem* shop_item, bool is_ad_send);
    void combine_item(const std::shared_ptr<WeaponData>& weapon_data);
    void auto_combine_item(const std::shared_ptr<WeaponData>& weapon_data);
    void on_item_combine_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data,
                                        int64_t combine_cost) override;
    void on_item_discard_button_pressed(
        const std::shared_ptr<ItemParentData>& weapon_data) override;
    void on_item_ad_discard_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data,
                                           int64_t multi) override;
    void on_item_cancel_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data) override;
    void _on_GoButton_pressed();
    // The combine hint on the first weapon held twice that has a next tier.
    void check_show_weapons_combine();

    void _on_StatsButton_pressed();
    void _on_CloseBtn_pressed();

    // Emitted in every purchase before the item or weapon joins the run.
    engine::Signal<std::shared_ptr<ItemParentData>> item_bought;

    // ---- nodes
    engine::Label* title() const { return title_; }
    ShopItemsContainer* shop_items_container() const { return row_; }
    GoldLabel* gold_label() const { return gold_; }
    RerollButton* reroll_button() const { return reroll_; }
    MyMenuButton* ad_reroll_button() const { return ad_reroll_; }
    engine::Control* ad_reroll_placeholder() const { return ad_reroll_placeholder_; }
    engine::Label* ad_reroll_tip() const { return ad_reroll_tip_; }
    DoubleWeaponContainer* weapons_container() const { return weapons_; }
    DoubleItemContainer* items_container() const { return items_; }
    MyMenuButton* go_button() const { return go_; }
    MyMenuButton* stats_button() const { return stats_button_; }
    engine::Control* stats_panel() const { return stats_panel_; }
    engine::ColorRect* block_background() const { return block_background_; }
    engine::Control* content() const { return content_; }
    SynergyContainer* synergy_popup() const { return synergy_popup_; }
    FocusManager* focus_manager() const { return focus_manager_; }
    PauseMenu* pause_menu() const { return pause_menu_; }

protected:
    void _ready() override;

private:
    void build_layout();
    void choose_opening_offers();
    void first_offer_rule();
    std::vector<ShopOffer> fill_shop_items_when_locked(const std::vector<ShopOffer>& locked);
    void take_saved_state();
    void set_opening_reroll_price();
    void advance_reroll_price(bool free_granted = false);
    void update_ad_reroll_button();
    void show_locked_cards();
    void write_title();
    void on_ad_event(const std::string& place, bool given);
    void on_ad_inter_event(const std::string& place);
    void on_gold_changed(int64_t gold);
    void on_focus_lost();
    void on_element_pressed(engine::Control* element);
    void on_category_hovered(ShopItem* card);
    void on_pause_menu_paused();
    void on_pause_menu_unpaused();
    engine::Task<> delayed_opening();
    engine::Task<> place_synergy_popup(engine::Handle<ShopItem> card);

    // Buying (panel_shop_buying.cpp).
    void place_weapon(const std::shared_ptr<WeaponData>& weapon);
    // Two copies of a weapon out of the run and the grid, one of `into` in.
    void merge_pair(const std::shared_ptr<WeaponData>& weapon,
                    const std::shared_ptr<WeaponData>& into);
    // Whether the rewarded tier-up may follow a combine into `uncommon`.
    bool tier_up_offered(const WeaponData& uncommon) const;
    engine::Task<> tier_up_after_combine(std::shared_ptr<WeaponData> uncommon);
    engine::Task<> tier_up_after_auto_combine(std::shared_ptr<WeaponData> weapon);
    void play_combine_sound();
    void play_recycle_sound();
    void refresh_weapons_title();

    engine::Control* content_ = nullptr;
    engine::Label* title_ = nullptr;
    ShopItemsContainer* row_ = nullptr;
    GoldLabel* gold_ = nullptr;
    RerollButton* reroll_ = nullptr;
    MyMenuButton* ad_reroll_ = nullptr;
    engine::Control* ad_reroll_placeholder_ = nullptr;
    engine::Label* ad_reroll_tip_ = nullptr;
    DoubleWeaponContainer* weapons_ = nullptr;
    DoubleItemContainer* items_ = nullptr;
    MyMenuButton* go_ = nullptr;
    MyMenuButton* stats_button_ = nullptr;
    MyMenuButton* pause_button_ = nullptr;
    engine::Control* stats_panel_ = nullptr;
    DoubleStatsContainer* stats_ = nullptr;
    engine::ColorRect* block_background_ = nullptr;
    SynergyContainer* synergy_popup_ = nullptr;
    ItemPopup* item_popup_ = nullptr;
    StatPopup* stat_popup_ = nullptr;
    FocusManager* focus_manager_ = nullptr;
    PauseMenu* pause_menu_ = nullptr;
    bool free_refresh_shown_ = false;
};

}  // namespace game
