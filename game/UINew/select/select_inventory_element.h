#pragma once

#include <string>

#include "game/assets/ui_widget/inventory_element.h"
#include "game/ui/menus/ingame/inventory.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

// A cell of the run-start selection lists: a plain element, the random element, a locked
// element or the weapon a rewarded ad lends. It shows a frame while it is its screen's current
// element, and an ad badge on the ad weapon's cell.
class SelectInventoryElement : public InventoryElement {
public:
    SelectInventoryElement();

    Inventory::SPECIAL_TYPE special_element_type = Inventory::SPECIAL_TYPE::NONE;

    void set_special_element_type(int type) override;
    void set_highlighted(bool on);
    bool is_ad_weapon() const { return special_element_type == Inventory::SPECIAL_TYPE::AD_WEAPON; }
    // A locked element: special, of no kind and not the random one.
    bool is_locked_cell() const {
        return is_special && !is_random && special_element_type == Inventory::SPECIAL_TYPE::NONE;
    }

    engine::Panel* highlight() const { return highlight_; }
    engine::Label* ad_badge() const { return ad_badge_; }

private:
    engine::Panel* highlight_ = nullptr;
    engine::Label* ad_badge_ = nullptr;
};

}  // namespace game
