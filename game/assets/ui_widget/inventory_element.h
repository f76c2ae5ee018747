#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/singletons/shipped_sounds.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace engine {
class Label;
class Texture;
class TextureRect;
}  // namespace engine

namespace game {

class ItemParentData;

// One cell of an inventory or a selection list: the item's icon on its tier's cell picture
// and, once it stacks, a count "x2", "x3"... It tells its owner of the pointer, the focus and
// presses, each signal with the cell itself.
class InventoryElement : public MyTextureButton {
public:
    static constexpr double SIZE = 96;

    explicit InventoryElement(std::string name = "InventoryElement");

    std::string sound_on_focus{shipped_sounds::BUTTON_FOCUS};
    std::string sound_on_pressed{shipped_sounds::BUTTON_PRESS};
    std::shared_ptr<ItemParentData> item;
    bool is_random = false;
    bool is_special = false;
    int current_number = 0;

    virtual void set_element(std::shared_ptr<ItemParentData> item_data);
    void setIcon(std::shared_ptr<engine::Texture> icon);
    void add_to_number(int value = 1);
    // The kind of a special cell (a locked, random or ad entry of the selection screens);
    // the cells that show kinds override it.
    virtual void set_special_element_type(int /*type*/) {}

    engine::Signal<InventoryElement*> element_hovered;
    engine::Signal<InventoryElement*> element_unhovered;
    engine::Signal<InventoryElement*> element_focused;
    engine::Signal<InventoryElement*> element_unfocused;
    engine::Signal<InventoryElement*> element_pressed;

    engine::TextureRect* icon() const { return icon_; }
    engine::Label* number_label() const { return number_; }

protected:
    // The cell picture of the item's tier.
    virtual void update_background_color();

    virtual void on_focus_entered_element();
    virtual void on_focus_exited_element();

private:
    void on_mouse_entered_element();
    void on_mouse_exited_element();
    void on_pressed_element();

    engine::TextureRect* icon_ = nullptr;
    engine::Label* number_ = nullptr;
};

// A cell of the danger levels' list: it keeps its own picture and shows its selection frame
// while it has the focus.
class InventoryElementDiffculty : public InventoryElement {
public:
    InventoryElementDiffculty();
    engine::TextureRect* sel() const { return sel_; }

protected:
    void update_background_color() override {}
    void on_focus_entered_element() override;
    void on_focus_exited_element() override;

private:
    engine::TextureRect* sel_ = nullptr;
};

}  // namespace game
