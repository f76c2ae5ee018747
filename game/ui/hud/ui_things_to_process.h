#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/items/item_parent_data.h"

namespace engine {
class Control;
class Label;
}  // namespace engine

namespace game {

// A HUD row of icons for what waits for the wave's end. Hovering an icon tells the listeners
// with the list's text key, so that the run scene can explain it.
class UIElementsList : public engine::HBoxContainer {
public:
    static constexpr double ICON_SIZE = 64;

    UIElementsList(std::string name, std::string info_key);

    engine::Signal<engine::Control*, std::string> ui_element_mouse_entered;
    engine::Signal<engine::Control*> ui_element_mouse_exited;

protected:
    // A new icon at the end of the row, its hover connected.
    engine::Control* add_icon(const std::string& picture_path);

private:
    std::string info_key_;
};

// One icon per item box picked up this wave ("Consumables").
class UIConsumableToProcessList : public UIElementsList {
public:
    UIConsumableToProcessList() : UIElementsList("Consumables", "INFO_ITEM_BOX") {}

    void add_element(const std::shared_ptr<ItemParentData>& item_data);
    // Removes the first icon of that record; nothing when none shows it.
    void remove_element(const std::shared_ptr<ItemParentData>& item_data);
    size_t element_count() const { return elements_.size(); }

private:
    struct Element {
        std::shared_ptr<ItemParentData> data;
        engine::Control* icon;
    };
    std::vector<Element> elements_;
};

// The levels gained this wave ("Upgrades"): one icon with "x" and the number still to choose.
class UIUpgradeToProcessList : public UIElementsList {
public:
    UIUpgradeToProcessList() : UIElementsList("Upgrades", "INFO_LEVEL_UP") {}

    void add_element(const std::string& icon, int64_t level);
    // One level fewer; the icon goes at 0.
    void remove_element(int64_t level);
    int64_t pending() const { return pending_; }

private:
    engine::Control* icon_ = nullptr;
    engine::Label* count_ = nullptr;
    int64_t pending_ = 0;
};

}  // namespace game
