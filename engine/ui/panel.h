#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

// A box drawn with the theme's "panel" style; it stops the pointer.
class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel");

protected:
    void _draw(DrawList& draw) override;
};

}  // namespace engine
