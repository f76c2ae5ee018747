/*
 * Turns the signals of inventory grids into the content of one item popup, and those of a stats
 * list into a stat popup. The hover and focus handlers remember the current cell and show its
 * card. A weapon press can set `element_pressed_`, and until `reset_focus` clears it those
 * handlers leave the popup alone. `init` makes the connections, so nothing reacts before it has
 * run.
 */
#include "game/ui/menus/global/focus_manager.h"

#include "game/assets/ui_widget/inventory_element.h"
#include "game/items/weapon_data.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/item_popup.h"
#include "game/ui/menus/ingame/stat_container.h"
#include "game/ui/menus/ingame/stat_popup.h"

namespace game {

// A null `item_popup` keeps the popup of an earlier call, while a null `stat_popup` clears the
// stored one.
void FocusManager::init(ItemPopup* item_popup, StatPopup* stat_popup,
                        InventoryContainer* weapons_container, InventoryContainer* items_container,
                        StatsContainer* stats_container, InventoryContainer* progress_container,
                        bool display_item_popup_buttons) {
    initialized = true;
    if (item_popup) {
        item_popup_ = item_popup;
        item_popup->set_buttons_active(display_item_popup_buttons);
    }
    stat_popup_ = stat_popup;
    for (InventoryContainer* panel : {weapons_container, items_container, progress_container})
        watch(panel);
    if (stats_container && stat_popup) {
        auto show = [this](engine::Control* b, const std::string& t, double v) {
            if (StatPopup* p = stat_popup_.get()) p->display_stat(b, t, v);
        };
        auto hide = [this] {
            if (StatPopup* p = stat_popup_.get()) p->hide_element();
        };
        stats_container->stat_focused.connect(this, show);
        stats_container->stat_hovered.connect(this, show);
        stats_container->stat_unfocused.connect(this, hide);
        stats_container->stat_unhovered.connect(this, hide);
    }
}

void FocusManager::watch(InventoryContainer* panel) {
    if (!panel) return;
    Inventory* grid = panel->elements();
    grid->focus_lost.connect(this, &FocusManager::on_focus_lost);
    grid->element_hovered.connect(this, &FocusManager::on_element_hovered);
    grid->element_unhovered.connect(this, &FocusManager::on_element_unhovered);
    grid->element_focused.connect(this, &FocusManager::on_element_focused);
    grid->element_unfocused.connect(this, &FocusManager::on_element_unfocused);
    grid->element_pressed.connect(this, &FocusManager::on_element_pressed);
}

void FocusManager::display(InventoryElement* element) {
    if (ItemPopup* popup = item_popup_.get()) popup->display_element(element);
}

void FocusManager::reset_focus() {
    element_hovered_.reset();
    element_focused_.reset();
    element_pressed_.reset();
    if (ItemPopup* popup = item_popup_.get()) popup->hide_element();
}

void FocusManager::on_focus_lost() { focus_lost.emit(); }

void FocusManager::on_element_hovered(InventoryElement* element) {
    if (element_pressed_) return;
    element->grab_focus();
    element_hovered_ = element;
    element_focused_ = element;
    display(element);
}

void FocusManager::on_element_unhovered(InventoryElement* element) {
    if (element_pressed_) return;
    // If the pointer went from A to B, a late unhover of A finds B here and leaves B's card up.
    if (element_hovered_.get() != element) return;
    element_hovered_.reset();
    on_element_unfocused(element);
}

void FocusManager::on_element_focused(InventoryElement* element) {
    // Emitted before the freeze check, so listeners hear of focus moves even while the popup is
    // frozen.
    element_focused.emit(element);
    if (element_pressed_) return;
    element_focused_ = element;
    display(element);
}

void FocusManager::on_element_unfocused(InventoryElement* element) {
    if (element_pressed_) return;
    if (element_focused_.get() != element) return;
    element_focused_.reset();
    if (ItemPopup* popup = item_popup_.get()) popup->hide_element();
}

void FocusManager::on_element_pressed(InventoryElement* element) {
    element_pressed.emit(element);
    ItemPopup* popup = item_popup_.get();
    if (!popup || !popup->buttons_active) return;
    // A null `item` fails the cast just as a non-weapon does, so neither freezes the popup.
    if (!dynamic_cast<const WeaponData*>(element->item.get())) return;
    element_hovered_ = element;
    element_focused_ = element;
    // Set before `popup->focus()`, so an unfocus caused by the focus leaving the cell is ignored
    // instead of hiding the popup. An earlier pressed cell is not checked for: pressing a second
    // weapon moves the freeze to it.
    element_pressed_ = element;
    popup->display_element(element);
    popup->focus();
}

}  // namespace game
