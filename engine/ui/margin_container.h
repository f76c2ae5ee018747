#pragma once

#include <string>

#include "engine/ui/container.h"

namespace engine {

// Its children fill it, less the theme constants "margin_left", "margin_top", "margin_right"
// and "margin_bottom".
class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = "MarginContainer");
    // Sets the four margins as overrides.
    void set_margins(double left, double top, double right, double bottom);
    void set_margin_all(double margin) { set_margins(margin, margin, margin, margin); }

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;
};

}  // namespace engine
