#pragma once

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

class InventoryContainer;
class InventoryElement;
class ItemPopup;
class StatPopup;
class StatsContainer;

// Ties a screen's grids to its hover popup and its stats list to its stat popup. Hovering or
// focusing a cell shows its card beside it; pressing a weapon cell while the popup offers its
// buttons freezes the popup on it (and moves the focus to Cancel) until `reset_focus`.
class FocusManager : public engine::Node {
public:
    FocusManager() : engine::Node("FocusManager") {}

    bool initialized = false;

    void init(ItemPopup* item_popup, StatPopup* stat_popup,
              InventoryContainer* weapons_container = nullptr,
              InventoryContainer* items_container = nullptr,
              StatsContainer* stats_container = nullptr,
              InventoryContainer* progress_container = nullptr,
              bool display_item_popup_buttons = true);
    void reset_focus();

    void on_focus_lost();
    void on_element_hovered(InventoryElement* element);
    void on_element_unhovered(InventoryElement* element);
    void on_element_focused(InventoryElement* element);
    void on_element_unfocused(InventoryElement* element);
    void on_element_pressed(InventoryElement* element);

    engine::Signal<> focus_lost;
    engine::Signal<InventoryElement*> element_focused;
    engine::Signal<InventoryElement*> element_pressed;

    InventoryElement* hovered() const { return element_hovered_.get(); }
    InventoryElement* focused() const { return element_focused_.get(); }
    InventoryElement* pressed() const { return element_pressed_.get(); }

private:
    void watch(InventoryContainer* panel);
    void display(InventoryElement* element);

    engine::Handle<InventoryElement> element_hovered_;
    engine::Handle<InventoryElement> element_focused_;
    engine::Handle<InventoryElement> element_pressed_;
    engine::Handle<ItemPopup> item_popup_;
    engine::Handle<StatPopup> stat_popup_;
};

}  // namespace game
