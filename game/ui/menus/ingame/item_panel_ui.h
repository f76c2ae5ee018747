#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/ui/menus/ingame/item_description.h"

namespace game {

class ItemParentData;

// A card: a board holding one description (the popups and the selection screens use it). Its
// own look does not follow the tier; the popups that want a tier frame restyle it themselves.
class ItemPanelUI : public engine::PanelContainer {
public:
    static constexpr double WIDTH = 640;

    // Holds `description` (an ItemDescription or one of its variants).
    explicit ItemPanelUI(std::unique_ptr<ItemDescription> description,
                         std::string name = "ItemPanelUI");

    std::shared_ptr<ItemParentData> item_data;

    // Shows the resource on the card; `panel_bg_can_change` is accepted for the screens that
    // pass it and changes nothing.
    void set_data(std::shared_ptr<ItemParentData> p_item_data, bool panel_bg_can_change = true);
    ItemDescription* description() const { return description_; }
    // The board inside the frame, behind the description.
    engine::PanelContainer* board() const { return board_; }

    engine::Signal<> mouse_hovered_category;
    engine::Signal<> mouse_exited_category;

private:
    engine::PanelContainer* board_ = nullptr;
    ItemDescription* description_ = nullptr;
};

// The selection screens' twin of ItemPanelUI.
class NewItemMenu : public ItemPanelUI {
public:
    explicit NewItemMenu(std::unique_ptr<ItemDescription> description)
        : ItemPanelUI(std::move(description), "NewItemMenu") {}
};

}  // namespace game
