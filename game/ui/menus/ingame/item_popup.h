#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
}

namespace game {

class InventoryElement;
class ItemPanelUI;
class ItemParentData;
class SynergyContainer;

// The card of the cell under the finger, beside the cell, with the set bonuses of a weapon
// next to it; in the shop a weapon also offers Combine (for diamonds), Recycle (for its scrap
// bolts) and Cancel. Filled and shown at once, it moves beside the cell on the next frame.
class ItemPopup : public engine::Control {
public:
    static constexpr double BASE_ELEMENT_SIZE = 96;
    static constexpr double DIST = 10;
    static constexpr int64_t BLUE_PURPLE_MERGE_COST = 3;
    static constexpr int64_t PURPLE_ORANGE_MERGE_COST = 5;
    static constexpr double SYNERGY_DIST = 5;

    ItemPopup();

    bool buttons_active = true;

    void set_buttons_active(bool value);
    void display_element(InventoryElement* element);
    void set_synergies_text(const std::shared_ptr<ItemParentData>& item_data);
    void focus();
    void hide_element();
    engine::Vector2 get_pos_from(const engine::Control& new_element) const;

    engine::Signal<std::shared_ptr<ItemParentData>> item_discard_button_pressed;
    engine::Signal<std::shared_ptr<ItemParentData>> item_cancel_button_pressed;
    engine::Signal<std::shared_ptr<ItemParentData>, int64_t> item_combine_button_pressed;

    ItemPanelUI* card() const { return card_; }
    SynergyContainer* synergies() const { return synergies_; }
    engine::Button* combine_button() const { return combine_; }
    engine::Button* discard_button() const { return discard_; }
    engine::Button* cancel_button() const { return cancel_; }
    const std::shared_ptr<ItemParentData>& item_displayed() const { return item_displayed_; }
    int64_t combine_cost() const { return combine_cost_; }

protected:
    void _ready() override;
    void _process(double delta) override;
    void _input(engine::InputEvent& event) override;

private:
    void on_combine();
    void on_discard();
    void on_cancel();
    int64_t recycling_value() const;

    ItemPanelUI* card_ = nullptr;
    SynergyContainer* synergies_ = nullptr;
    engine::Button* combine_ = nullptr;
    engine::Button* discard_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Handle<engine::Control> new_element_;
    std::shared_ptr<ItemParentData> item_displayed_;
    int64_t combine_cost_ = 0;
};

}  // namespace game
