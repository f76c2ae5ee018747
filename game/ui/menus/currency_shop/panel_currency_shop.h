#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/scroll_container.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Control;
class GridContainer;
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class DiamondChest;
class GoldChest;
class ItemDiamondBuy;
class ItemGoldBuy;
class ItemRoleBuy;
class MyMenuButton;

// The currency shop "PanelCurrencyShop", the title screen's shop tab: a scrolling list of groups.
// The double-diamond countdown (GroupTime), the chests (GroupChest), the character-piece offers
// (GroupRoles), the diamond rows (GroupDiamond2), the zone packs while any can be bought
// (GroupDanger) and the gold rows (GroupGold).
//
// Diamond rows are paid at the store and granted centrally, doubled on a row's first purchase
// inside the first days' window; the page only redraws their marks. The free rows pay for a
// rewarded advert: diamonds three times a day, gold once every 6 hours. Chests are opened by the
// chest service, which has paid, drawn and granted by the time the page shows the opening.
class PanelCurrencyShop : public engine::ScrollContainer {
public:
    static constexpr const char* NAME = panel_names::CURRENCY_SHOP;
    static constexpr int64_t ROLE_REFRESH_SECONDS = 6 * 3600;

    PanelCurrencyShop();

    std::vector<ItemDiamondBuy*> diamond_items;
    std::vector<ItemGoldBuy*> gold_items;
    std::vector<ItemRoleBuy*> role_items;
    ItemDiamondBuy* cur_ad_diamond_item = nullptr;
    ItemGoldBuy* cur_ad_gold_item = nullptr;
    GoldChest* chest_gold = nullptr;
    DiamondChest* chest_diamond = nullptr;
    bool current_is_tutorial = false;
    bool is_stop_double = false;

    engine::Control* group(const char* name) const;
    MyMenuButton* refresh_role_button() const { return refresh_role_; }
    engine::Label* refresh_time_label() const { return refresh_time_; }
    engine::Label* double_time_label() const { return double_time_; }

    // Redraws every group from the records.
    void redraw();
    void on_buy_item(ItemDiamondBuy* cell);
    void on_gold_buy(ItemGoldBuy* cell);
    void on_role_buy(ItemRoleBuy* cell);
    void on_chest_open(const ChestOpening& opening);
    void on_shop_scroll_target_handler(const std::string& target_name);
    void on_update_sec(int64_t now);

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    engine::VBoxContainer* add_group(const char* name, const char* title_key);
    void build_rows();
    void refresh_ad_diamond();
    void refresh_double_marks();
    void refresh_roles();
    void on_ad_handler(const std::string& place, bool given);
    void on_purchase_handler(const std::string& iap_id);
    void on_visibility_changed();
    engine::Task<> scroll_to_later(std::string group_name);

    engine::VBoxContainer* list_ = nullptr;
    engine::GridContainer* diamond_grid_ = nullptr;
    engine::GridContainer* gold_grid_ = nullptr;
    engine::GridContainer* role_grid_ = nullptr;
    MyMenuButton* refresh_role_ = nullptr;
    MyMenuButton* danger_button_ = nullptr;
    engine::Label* refresh_time_ = nullptr;
    engine::Label* double_time_ = nullptr;
};

}  // namespace game
