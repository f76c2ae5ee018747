/*
 * Turns a press on an inventory cell into a popup for that cell's item. The press handler chooses
 * the popup's parent and its buttons from the current scene's name, then builds the popup with the
 * itemPopup factory.
 */
#include "game/ui/menus/ingame/inventory_small_element.h"

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/ui/texture_rect.h"

namespace game {

InventorySmallElement::InventorySmallElement() : InventoryElement("InventorySmallElement") {
    reward_frame_ = add_new<engine::TextureRect>("RewardFrame");
    reward_frame_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    reward_frame_->set_expand(true);
    // The frame covers the whole cell, so it must ignore the mouse or it would take the presses
    // meant for the cell.
    reward_frame_->set_mouse_filter(engine::MouseFilter::IGNORE);
    reward_frame_->hide();
    element_pressed.connect(this, [this](InventoryElement*) { _on_InventoryElement_pressed2(); });
}

void InventorySmallElement::set_element(std::shared_ptr<ItemParentData> item_data) {
    InventoryElement::set_element(std::move(item_data));
    // A robot's frame is App's to tell, by the robot's resource; App tells none yet.
    reward_frame_->hide();
}

void InventorySmallElement::_on_InventoryElement_pressed2() {
    if (!itemPopup || !is_inside_tree()) return;
    engine::SceneTree* tree = get_tree();
    engine::Node* scene = tree->current_scene();
    if (!scene) return;
    engine::Node* parent = nullptr;
    bool buttons = false;
    if (scene->get_name() == "Shop") {
        parent = tree->root();
        buttons = true;
    } else if (scene->get_name() == "GameEnd") {
        parent = tree->root();
    } else {
        parent = scene->get_node(PAUSE_MENUS);
    }
    if (!parent) return;
    auto popup = itemPopup();
    if (!popup) return;
    // Ownership moves to the parent here, so the popup is reached through the returned pointer
    // from now on.
    CellPopup* shown = parent->add_child(std::move(popup));
    shown->display_element(this, buttons);
}

}  // namespace game
