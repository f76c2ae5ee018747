#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ItemParentData;

// What an item popup asks of the screen that keeps the weapons it acts on (the between-wave
// shop): the screen removes or combines the weapons, the popup pays what it showed.
class ItemPopupOwner {
public:
    virtual ~ItemPopupOwner() = default;
    virtual void on_item_combine_button_pressed(const std::shared_ptr<ItemParentData>& weapon_data,
                                                int64_t combine_cost) = 0;
    virtual void on_item_discard_button_pressed(
        const std::shared_ptr<ItemParentData>& weapon_data) = 0;
    virtual void on_item_ad_discard_button_pressed(
        const std::shared_ptr<ItemParentData>& weapon_data, int64_t multi) = 0;
    virtual void on_item_cancel_button_pressed(
        const std::shared_ptr<ItemParentData>& weapon_data) = 0;
};

}  // namespace game
