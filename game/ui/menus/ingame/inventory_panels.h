#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "game/items/item_enums.h"

namespace engine {
class Label;
}

namespace game {

class Inventory;
class InventoryElement;
class ItemParentData;

// A title over one inventory grid. `nb_columns` goes to the grid when the panel enters the
// tree, unless the panel keeps the grid's own count.
class InventoryContainer : public engine::VBoxContainer {
public:
    explicit InventoryContainer(std::string name = "InventoryContainer", int columns = 8,
                                bool apply_columns = true);

    int nb_columns;

    void set_label(const std::string& label);
    void set_data(const std::string& label, Category category,
                  const std::vector<std::shared_ptr<ItemParentData>>& elements,
                  bool reverse = false);
    void focus_element_index(size_t index);

    engine::Label* label() const { return label_; }
    Inventory* elements() const { return elements_; }

protected:
    void _enter_tree() override;

private:
    engine::Label* label_ = nullptr;
    Inventory* elements_ = nullptr;
    bool apply_columns_;
};

// The shop's items panel.
class DoubleItemContainer : public InventoryContainer {
public:
    DoubleItemContainer() : InventoryContainer("DoubleItemContainer", 6) {}
};

// The shop's weapons panel: its layout's column count stays.
class DoubleWeaponContainer : public InventoryContainer {
public:
    DoubleWeaponContainer() : InventoryContainer("DoubleWeaponContainer", 6, false) {}
    std::vector<InventoryElement*> get_weapon_items() const;
};

// The end screen's grid.
class GameEndInventory : public InventoryContainer {
public:
    GameEndInventory() : InventoryContainer("GameEndInventory", 6) {}
};

}  // namespace game
