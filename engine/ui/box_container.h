#pragma once

#include <string>
#include <vector>

#include "engine/ui/container.h"

namespace engine {

// Children in a row (HBoxContainer) or a column (VBoxContainer), `separation` apart (theme
// constant). Along the axis each child gets its minimum size; those with SIZE_EXPAND share what
// is left by their stretch ratios. Across it they fill the box, or sit by their size flags.
// Without expanding children the row is aligned to the start, the middle or the end.
class BoxContainer : public Container {
public:
    enum class Alignment : uint8_t { BEGIN, CENTER, END };

    BoxContainer(std::string name, bool vertical);

    bool is_vertical() const { return vertical_; }
    Alignment get_alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    struct Slot {
        double min;
        double final;
        bool expand;
    };

    bool vertical_;
    Alignment alignment_ = Alignment::BEGIN;
    // The sort's lists, kept from one sort to the next: a HUD box sorts again at each hit. A
    // sort runs only from the deferred queue, never inside another of the same box.
    std::vector<Control*> sorted_;
    std::vector<Slot> slots_;
};

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = "HBoxContainer")
        : BoxContainer(std::move(name), false) {
        set_theme_types({"HBoxContainer", "BoxContainer"});
    }
};

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = "VBoxContainer")
        : BoxContainer(std::move(name), true) {
        set_theme_types({"VBoxContainer", "BoxContainer"});
    }
};

}  // namespace engine
