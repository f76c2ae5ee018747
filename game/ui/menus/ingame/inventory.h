#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/grid_container.h"
#include "game/items/item_enums.h"

namespace engine {
class Texture;
}

namespace game {

class InventoryElement;
class ItemParentData;

// A grid of the run's weapons or items, one cell each; items of one kind stack into one cell
// with a count, weapons take a cell per copy. Filled in reverse order once, it puts every new
// cell first from then on. It relays its cells' signals with the cell.
class Inventory : public engine::GridContainer {
public:
    enum class SPECIAL_TYPE { NONE, AD_WEAPON };
    static constexpr const char* LOCKED_ICON = "res://ui/panels/locked_icon.svg";
    static constexpr double SPECIAL_CELL_SIZE = 160;

    explicit Inventory(std::string name = "Inventory");

    std::function<std::unique_ptr<InventoryElement>()> element_scene;
    Category category = Category::ITEM;

    void set_elements(const std::vector<std::shared_ptr<ItemParentData>>& elements,
                      bool reverse_order = false, bool replace = true);
    void add_element(const std::shared_ptr<ItemParentData>& element,
                     bool check_for_duplicates = false);
    void remove_element(const std::shared_ptr<ItemParentData>& element, int nb_to_remove = 1);
    void add_special_element(std::shared_ptr<engine::Texture> p_icon, bool p_is_random = false,
                             double p_alpha = 1.0, std::shared_ptr<ItemParentData> p_item = nullptr,
                             SPECIAL_TYPE special_element_type = SPECIAL_TYPE::NONE);
    void on_item_bought(const std::shared_ptr<ItemParentData>& item_data);
    void focus_element(const std::shared_ptr<ItemParentData>& element);
    void focus_element_index(size_t index);
    std::vector<InventoryElement*> get_items() const;
    void clear_elements();
    bool is_reversed() const { return reversed_order_; }

    engine::Signal<InventoryElement*> instance_added;
    engine::Signal<> focus_lost;
    engine::Signal<InventoryElement*> element_pressed;
    engine::Signal<InventoryElement*> element_hovered;
    engine::Signal<InventoryElement*> element_unhovered;
    engine::Signal<InventoryElement*> element_focused;
    engine::Signal<InventoryElement*> element_unfocused;

private:
    InventoryElement* spawn();
    void relay(InventoryElement* cell);

    bool reversed_order_ = false;
};

// A grid that shows the danger levels.
class InventoryDiffculty : public Inventory {
public:
    InventoryDiffculty() : Inventory("InventoryDiffculty") {}
};

}  // namespace game
