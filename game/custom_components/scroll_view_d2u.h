#pragma once

#include <string>

#include "engine/ui/control.h"

namespace game {

// A list filled from the bottom up: the first item added sits at the bottom, each further one
// above the last.
class ContainerD2U : public engine::Control {
public:
    explicit ContainerD2U(std::string name = "ContainerD2U");

    double item_v_separation = 0;
    double item_total_size_y = 0;

    // Makes room for `item_count` items of `item_size_y`, separations between them.
    void init_items(double item_size_y, int item_count);
    void add_item(engine::Control* item, bool legible_unique_name = false);
};

// The window over a ContainerD2U (its first child): the finger drags the list up and down,
// only when the items are taller than the window.
class ScrollViewD2U : public engine::Control {
public:
    explicit ScrollViewD2U(std::string name = "ScrollViewD2U");

    bool enable_scroll = true;
    bool isDrag = false;
    double startPos = 0;

    void scroll_to_bottom();
    void scroll_to_top();
    ContainerD2U* container() const;

protected:
    void _gui_input(engine::InputEvent& event) override;

private:
    bool can_scroll() const;
    // The list's top within the window, held between 0 and the hidden part's height.
    void move_to(double y);
};

}  // namespace game
