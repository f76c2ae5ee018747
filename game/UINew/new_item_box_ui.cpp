#include "game/UINew/new_item_box_ui.h"

#include "engine/core/waits.h"

namespace game {

NewItemBoxUI::NewItemBoxUI() : ChoiceBoard("ItemBoxUI", "ITEM_BOX_TITLE") {}

void NewItemBoxUI::set_item_data(std::shared_ptr<ItemData> item, bool /*has_reroll*/) {
    item_ = std::move(item);
    show_cards({item_});
    start(take_item());
}

void NewItemBoxUI::focus() {
    if (engine::Control* only = card(0)) only->grab_focus();
}

engine::Task<> NewItemBoxUI::take_item() {
    co_await engine::wait_idle_frame(this);
    const std::shared_ptr<ItemData> taken = item_;
    item_take_button_pressed.emit(taken);
    hide();
    item_box_processed.emit();
}

}  // namespace game
