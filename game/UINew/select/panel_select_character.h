#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/items/item_enums.h"

namespace engine {
class InputEvent;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class CharacterInfoPanel;
class InventoryElement;
class Inventory;
class ItemPanelUI;
class ItemParentData;
class LockedPanel;
class MyMenuButton;
class SelectInventoryElement;
class WeaponData;

// The base of the run-start selection screens, a whole scene: a scrollable grid of elements
// (a random one first when there is a choice, the unlocked and locked elements, the ad weapon
// last), the card of the focused element, the unlock condition of a locked one and its
// records, an OK button and a return button. Its own operations choose the run's character
// among the first characters of the catalogue; the weapon selection overrides what it lists
// and what OK does. Locked elements are marked by their cells, so the catalogue's resources are
// listed as they are.
class PanelSelectCharacter : public engine::Node {
public:
    static constexpr const char* RANDOM_ICON = "res://ui/panels/random_icon.svg";
    // The characters the base offers: the first ones of the catalogue.
    static constexpr size_t OFFERED_CHARACTERS = 3;

    explicit PanelSelectCharacter(std::string name = "PanelSelectCharacter");

    // Settings of each screen.
    std::string random_icon{RANDOM_ICON};
    std::shared_ptr<WeaponData> ad_weapon_data;
    bool add_random_element = true;
    bool hide_ok = false;
    // Whether the weapon a rewarded ad lends is offered last.
    bool add_ad_weapon = true;

    std::vector<std::shared_ptr<ItemParentData>> available_elements;
    bool character_added = false;

    virtual std::vector<std::string> get_elements_unlocked();
    virtual std::vector<std::shared_ptr<ItemParentData>> get_all_possible_elements();
    virtual RewardType get_reward_type() { return RewardType::CHARACTER; }
    virtual void on_element_pressed(InventoryElement* element);
    virtual void on_element_hovered(InventoryElement* element) { on_element_focused(element); }
    virtual void on_element_focused(InventoryElement* element);
    virtual void update_info_panel(const std::shared_ptr<ItemParentData>& item);
    virtual bool is_char_screen() { return true; }
    virtual bool is_locked_elements_displayed() { return true; }
    virtual void manage_back(const engine::InputEvent& event);
    virtual void _on_OKButton_pressed();
    void _on_returnBtn_pressed();

    SelectInventoryElement* current_element() const { return _current_element; }
    Inventory* inventory() const { return inventory_; }
    std::vector<SelectInventoryElement*> cells() const;
    ItemPanelUI* item_panel() const { return item_panel_; }
    LockedPanel* locked_panel() const { return locked_panel_; }
    CharacterInfoPanel* info_panel() const { return info_panel_; }
    MyMenuButton* ok_button() const { return ok_button_; }
    MyMenuButton* return_button() const { return return_button_; }
    engine::ScrollContainer* scroll() const { return scroll_; }

protected:
    void _ready() override;
    void _input(engine::InputEvent& event) override;
    // Above the grid: what the screen is about (the weapon selection's character card).
    engine::VBoxContainer* header() const { return header_; }
    engine::Label* title() const { return title_; }
    // What the return button does: the base's return, unless a screen leads it elsewhere.
    virtual void on_return_pressed() { _on_returnBtn_pressed(); }
    // The scene change of a screen that leaves; a missing scene logs one line.
    void change_scene(const std::string& path);

    SelectInventoryElement* _current_element = nullptr;

private:
    void build_list();

    engine::VBoxContainer* header_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    Inventory* inventory_ = nullptr;
    ItemPanelUI* item_panel_ = nullptr;
    LockedPanel* locked_panel_ = nullptr;
    CharacterInfoPanel* info_panel_ = nullptr;
    MyMenuButton* ok_button_ = nullptr;
    MyMenuButton* return_button_ = nullptr;
};

}  // namespace game
