#pragma once

#include <string>

#include "engine/ui/container.h"

namespace engine {

// Draws its "panel" style box and lays its children out inside the style's content margins.
class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = "PanelContainer");

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;
    void _draw(DrawList& draw) override;
};

}  // namespace engine
