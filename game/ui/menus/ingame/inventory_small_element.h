#pragma once

#include <functional>
#include <memory>

#include "engine/ui/control.h"
#include "game/assets/ui_widget/inventory_element.h"

namespace game {

// What a small cell opens when tapped: a popup that shows the cell's item, with or without
// its buttons.
class CellPopup : public engine::Control {
public:
    using engine::Control::Control;
    virtual void display_element(InventoryElement* cell, bool show_buttons) = 0;
};

// A cell of the run's inventories that opens the item popup on a tap: in the shop and on the
// end screen over everything, in the pause menu inside its pages; a robot shows its frame.
class InventorySmallElement : public InventoryElement {
public:
    static constexpr const char* PAUSE_MENUS = "UI/PauseMenu/Menus";

    InventorySmallElement();

    std::function<std::unique_ptr<CellPopup>()> itemPopup;

    void set_element(std::shared_ptr<ItemParentData> item_data) override;
    void _on_InventoryElement_pressed2();

    engine::TextureRect* reward_frame() const { return reward_frame_; }

private:
    engine::TextureRect* reward_frame_ = nullptr;
};

}  // namespace game
