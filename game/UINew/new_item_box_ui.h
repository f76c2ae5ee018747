#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/items/item_data.h"
#include "game/ui/menus/ingame/choice_board.h"

namespace game {

// An item box opened at a wave's end ("UI/ItemBoxUI"): its item on a card. Until its buttons
// come it takes the item itself, a frame after showing it: `item_take_button_pressed`, then it
// hides and emits `item_box_processed`.
class NewItemBoxUI : public ChoiceBoard {
public:
    NewItemBoxUI();

    void set_item_data(std::shared_ptr<ItemData> item, bool has_reroll = false);
    void focus();

    const std::shared_ptr<ItemData>& item() const { return item_; }

    engine::Signal<std::shared_ptr<ItemData>> item_take_button_pressed;
    engine::Signal<std::shared_ptr<ItemData>> item_discard_button_pressed;
    engine::Signal<std::shared_ptr<ItemData>, int64_t> item_ad_discard_button_pressed;
    engine::Signal<> item_box_processed;

private:
    engine::Task<> take_item();

    std::shared_ptr<ItemData> item_;
};

}  // namespace game
