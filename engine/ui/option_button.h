#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class CanvasLayer;
class Texture;

// A button that shows the selected one of its items (a text, an optional icon). Pressed, it
// opens the list of its items above everything else (canvas layer 100), under itself, or over
// it when there is no room below; choosing an item selects it and emits `item_selected`. A
// press anywhere outside the list closes it. The list's box is the theme's "panel" of type
// "OptionPopup", its items are flat buttons of type "OptionItem".
class OptionButton : public Button {
public:
    struct Item {
        std::string text;
        std::shared_ptr<Texture> icon;
        int id = -1;
        bool disabled = false;
    };

    explicit OptionButton(std::string name = "OptionButton");

    // The id defaults to the item's index.
    void add_item(std::string text, int id = -1);
    void add_icon_item(std::shared_ptr<Texture> icon, std::string text, int id = -1);
    void clear();
    int get_item_count() const { return static_cast<int>(items_.size()); }
    const Item& get_item(int index) const { return items_.at(static_cast<size_t>(index)); }
    void set_item_disabled(int index, bool disabled);

    // The selected index, -1 for none.
    int get_selected() const { return selected_; }
    int get_selected_id() const;
    // Selects without emitting `item_selected`; -1 selects nothing.
    void select(int index);

    bool is_popup_open() const;
    void show_popup();
    void hide_popup();
    // The list's buttons while it is open (for tests and for focus).
    std::vector<Button*> get_popup_buttons() const;

    Signal<int> item_selected;

protected:
    void _pressed() override { show_popup(); }
    void _draw(DrawList& draw) override;
    double reserved_right() const override;
    void exit_tree_internal() override;

private:
    void choose(int index);

    std::vector<Item> items_;
    int selected_ = -1;
    Handle<CanvasLayer> popup_;
};

}  // namespace engine
