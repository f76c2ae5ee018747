#pragma once

#include "engine/ui/panel_container.h"
#include "game/items/item_enums.h"

namespace engine {
class Label;
}

namespace game {

class ItemParentData;

// What a locked element of a selection list asks of the player: the description of the
// challenge that unlocks it, or "NOT_SET" when no challenge does.
class LockedPanel : public engine::PanelContainer {
public:
    LockedPanel();

    void set_element(const ItemParentData& element, RewardType reward_type);
    engine::Label* description() const { return description_; }

private:
    engine::Label* description_ = nullptr;
};

}  // namespace game
