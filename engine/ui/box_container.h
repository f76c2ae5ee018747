#pragma once

#include <string>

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
    bool vertical_;
    Alignment alignment_ = Alignment::BEGIN;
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
