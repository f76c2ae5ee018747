#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/ui/menus/ingame/inventory_small_element.h"

namespace engine {
class Button;
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class ItemPanelUI;
class ItemParentData;
class ItemPopupOwner;
class MyMenuButton;
class SynergyContainer;

// The card of one of the player's own weapons or items, opened by a tap on its small cell, over
// a darkened screen. In the between-wave shop a weapon offers Combine (free for COMMON, crystals
// for UNCOMMON and RARE), Recycle for scrap bolts and Recycle for twice as many after a
// rewarded ad; elsewhere the card shows alone with Cancel. It asks the shop (the node "Shop"
// beside it under the tree root) to remove or combine the weapons and pays the bolts itself.
// One popup per tap: any button frees it.
class NewItemPopup : public CellPopup {
public:
    static constexpr int64_t BLUE_PURPLE_MERGE_COST = 3;
    static constexpr int64_t PURPLE_ORANGE_MERGE_COST = 5;
    static constexpr const char* SHOP_NODE = "Shop";
    static constexpr const char* SHOP_ROW = "Content/ShopItemsContainer";
    static constexpr double HINT_DELAY = 0.2;
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr const char* DIAMOND_ICON = "res://ui/panels/crystal.svg";
    static constexpr const char* AD_ICON = "res://ui/panels/ad_video.svg";

    NewItemPopup();

    // The crystals the next combine costs; 0 while the free button shows.
    int64_t current_combine_cost = 0;
    bool buttons_active = true;
    std::string ad_placeId;

    void set_buttons_active(bool value);
    // Fills and shows the popup for the cell's item; `showBtn` in the shop only.
    void display_element(InventoryElement* element, bool showBtn) override;
    // The set bonuses show only for a weapon with a class.
    void set_synergies_text(const std::shared_ptr<ItemParentData>& item_data);
    // Once the second combine hint is done, the lock hint points at the second offer's lock.
    void check_show_tutorial();
    void on_ad_event(const std::string& placeID, bool given);

    void _on_CombineButton_pressed();
    void _on_DiscardButton_pressed();
    void _on_AdDiscardButton_pressed();
    void _on_CancelButton_pressed();

    engine::Signal<std::shared_ptr<ItemParentData>> item_discard_button_pressed;
    engine::Signal<std::shared_ptr<ItemParentData>> item_cancel_button_pressed;
    engine::Signal<std::shared_ptr<ItemParentData>> item_combine_button_pressed;
    engine::Signal<std::shared_ptr<ItemParentData>, int64_t> item_ad_discard_button_pressed;

    const std::shared_ptr<ItemParentData>& item_displayed() const { return _item_displayed; }
    ItemPanelUI* card() const { return card_; }
    SynergyContainer* synergies() const { return synergies_; }
    engine::Control* line() const { return line_; }
    MyMenuButton* combine_free_button() const { return combine_free_; }
    MyMenuButton* combine_button() const { return combine_; }
    engine::Label* combine_price() const { return combine_price_; }
    MyMenuButton* discard_button() const { return discard_; }
    MyMenuButton* ad_discard_button() const { return ad_discard_; }
    MyMenuButton* cancel_button() const { return cancel_; }
    engine::Label* discard_caption() const { return discard_caption_; }
    engine::Label* ad_discard_caption() const { return ad_discard_caption_; }

protected:
    void _ready() override;
    void _input(engine::InputEvent& event) override;

private:
    // The shop under the tree root when it is the current scene, else null.
    ItemPopupOwner* shop() const;
    int64_t recycling_value() const;
    void close();

    std::shared_ptr<ItemParentData> _item_displayed;
    engine::ColorRect* backdrop_ = nullptr;
    engine::Control* content_ = nullptr;
    ItemPanelUI* card_ = nullptr;
    SynergyContainer* synergies_ = nullptr;
    engine::Control* line_ = nullptr;
    MyMenuButton* combine_free_ = nullptr;
    MyMenuButton* combine_ = nullptr;
    engine::Label* combine_price_ = nullptr;
    MyMenuButton* discard_ = nullptr;
    MyMenuButton* ad_discard_ = nullptr;
    MyMenuButton* cancel_ = nullptr;
    engine::Label* discard_caption_ = nullptr;
    engine::Label* ad_discard_caption_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
