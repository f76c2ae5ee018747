/*
 * Builds a titled inventory grid and passes titles, items and focus requests on to it. The
 * constructor creates both the label and the grid, so the other methods use the two pointers
 * without checking them.
 */
#include "game/ui/menus/ingame/inventory_panels.h"

#include "engine/ui/label.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/ingame/inventory.h"

namespace game {

InventoryContainer::InventoryContainer(std::string name, int columns, bool apply_columns)
    : engine::VBoxContainer(std::move(name)), nb_columns(columns), apply_columns_(apply_columns) {
    add_theme_constant_override("separation", 12);
    label_ = add_new<engine::Label>("Label");
    label_->add_theme_font_size_override("font_size", text_size::HINT);
    label_->add_theme_color_override("font_color", panel_look::ACCENT);
    elements_ = add_child(std::make_unique<Inventory>("Elements"));
    elements_->set_columns(columns);
}

void InventoryContainer::_enter_tree() {
    // The grid already has the constructor's count. Setting it again here lets a change made to
    // nb_columns before tree entry take effect, while with the flag off a count set directly on
    // the grid survives.
    if (apply_columns_) elements_->set_columns(nb_columns);
}

void InventoryContainer::set_label(const std::string& label) { label_->set_text(label); }

void InventoryContainer::set_data(const std::string& label, Category category,
                                  const std::vector<std::shared_ptr<ItemParentData>>& elements,
                                  bool reverse) {
    set_label(label);
    elements_->category = category;
    elements_->set_elements(elements, reverse);
}

void InventoryContainer::focus_element_index(size_t index) {
    elements_->focus_element_index(index);
}

std::vector<InventoryElement*> DoubleWeaponContainer::get_weapon_items() const {
    return elements()->get_items();
}

}  // namespace game
