/*
 * Fills a grid with cells made by `element_scene`. Entries come through `set_elements` or
 * `on_item_bought` into `add_element`, which raises the count of a matching cell or spawns a new
 * one; locked entries go to `add_special_element` instead. `relay` wires each spawned cell to the
 * grid's own signals, so listeners connect once to the grid and need not follow cells as they come
 * and go. Clearing the grid does not reset `reversed_order_`.
 */
#include "game/ui/menus/ingame/inventory.h"

#include "engine/engine.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/items/item_parent_data.h"

namespace game {

Inventory::Inventory(std::string name) : engine::GridContainer(std::move(name)) {
    add_theme_constant_override("h_separation", 12);
    add_theme_constant_override("v_separation", 12);
    element_scene = [] { return std::make_unique<InventoryElement>(); };
}

void Inventory::set_elements(const std::vector<std::shared_ptr<ItemParentData>>& elements,
                             bool reverse_order, bool replace) {
    // An empty list changes nothing, even with `replace`; emptying the grid is the work of
    // `clear_elements`.
    if (elements.empty()) return;
    if (replace) clear_elements();
    if (reverse_order) reversed_order_ = true;
    // The first entry decides for the whole list, so a list should hold a single category. A null
    // first entry turns stacking off.
    const bool stack =
        elements.front() && elements.front()->get_category() == static_cast<int>(Category::ITEM);
    for (const auto& element : elements) {
        if (!element) continue;
        if (element->is_locked) {
            // The cell shows the lock but still carries the entry, so `focus_element` can find it.
            add_special_element(engine_of(*this).textures().load(LOCKED_ICON), false, 1.0, element,
                                SPECIAL_TYPE::NONE);
        } else {
            add_element(element, stack);
        }
    }
}

InventoryElement* Inventory::spawn() {
    if (!element_scene) return nullptr;
    auto made = element_scene();
    if (!made) return nullptr;
    return add_child(std::move(made));
}

void Inventory::relay(InventoryElement* cell) {
    cell->element_pressed.connect(this, [this](InventoryElement* e) { element_pressed.emit(e); });
    cell->element_hovered.connect(this, [this](InventoryElement* e) { element_hovered.emit(e); });
    cell->element_unhovered.connect(this,
                                    [this](InventoryElement* e) { element_unhovered.emit(e); });
    cell->element_focused.connect(this, [this](InventoryElement* e) { element_focused.emit(e); });
    cell->element_unfocused.connect(this,
                                    [this](InventoryElement* e) { element_unfocused.emit(e); });
}

// With the check on, three entries of one `my_id` give one cell and two calls of `add_to_number`;
// with it off, three cells. `instance_added` goes out only for a new cell, not for a raised count.
void Inventory::add_element(const std::shared_ptr<ItemParentData>& element,
                            bool check_for_duplicates) {
    if (!element) return;
    if (check_for_duplicates) {
        bool matched = false;
        for (InventoryElement* cell : get_items()) {
            if (cell->item && cell->item->my_id == element->my_id) {
                cell->add_to_number(1);
                matched = true;
            }
        }
        if (matched) return;
    }
    InventoryElement* cell = spawn();
    if (!cell) return;
    cell->set_element(element);
    // Each new cell moves to the front, so A, B, C added in turn stand as C, B, A.
    if (reversed_order_) move_child(cell, 0);
    relay(cell);
    instance_added.emit(cell);
}

// Unlike `add_element`, this leaves the cell last even in a reversed grid and does not emit
// `instance_added`.
void Inventory::add_special_element(std::shared_ptr<engine::Texture> p_icon, bool p_is_random,
                                    double p_alpha, std::shared_ptr<ItemParentData> p_item,
                                    SPECIAL_TYPE special_element_type) {
    InventoryElement* cell = spawn();
    if (!cell) return;
    cell->set_custom_minimum_size({SPECIAL_CELL_SIZE, SPECIAL_CELL_SIZE});
    cell->set_size({SPECIAL_CELL_SIZE, SPECIAL_CELL_SIZE});
    cell->is_special = true;
    cell->set_special_element_type(static_cast<int>(special_element_type));
    cell->is_random = p_is_random;
    cell->set_modulate({1, 1, 1, p_alpha});
    cell->setIcon(std::move(p_icon));
    cell->item = std::move(p_item);
    relay(cell);
}

void Inventory::remove_element(const std::shared_ptr<ItemParentData>& element, int nb_to_remove) {
    if (!element) return;
    int removed = 0;
    for (InventoryElement* cell : get_items()) {
        if (removed >= nb_to_remove) break;
        if (cell->item && cell->item->my_id == element->my_id) {
            // `remove_child` hands back the ownership and `reset` destroys the cell at once, so
            // the count of cells left below no longer includes it.
            remove_child(cell).reset();
            ++removed;
        }
    }
    const auto left = get_items();
    // Runs even when nothing matched: the first cell takes the focus, or `focus_lost` tells that
    // there is no cell left to take it.
    if (!left.empty()) {
        left.front()->grab_focus();
    } else {
        focus_lost.emit();
    }
}

void Inventory::on_item_bought(const std::shared_ptr<ItemParentData>& item_data) {
    // Purchases of another category are ignored, so a weapon grid and an item grid can both listen
    // to the same purchases.
    if (!item_data || item_data->get_category() != static_cast<int>(category)) return;
    add_element(item_data, category == Category::ITEM);
}

void Inventory::focus_element(const std::shared_ptr<ItemParentData>& element) {
    for (InventoryElement* cell : get_items()) {
        // Compares the object itself and not `my_id`, so another copy of the same item is not
        // found and the focus stays where it was.
        if (cell->item == element) {
            cell->grab_focus();
            return;
        }
    }
}

void Inventory::focus_element_index(size_t index) {
    const auto cells = get_items();
    if (index < cells.size()) cells[index]->grab_focus();
}

// Gives the cells in child order and leaves out children of other types. The list is a fresh copy,
// which lets `remove_element` and `clear_elements` remove children while they loop over it.
std::vector<InventoryElement*> Inventory::get_items() const {
    std::vector<InventoryElement*> cells;
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* cell = dynamic_cast<InventoryElement*>(get_child(i))) cells.push_back(cell);
    }
    return cells;
}

void Inventory::clear_elements() {
    for (InventoryElement* cell : get_items()) remove_child(cell).reset();
}

}  // namespace game
