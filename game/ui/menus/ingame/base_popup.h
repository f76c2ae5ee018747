#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"

namespace engine {
class PanelContainer;
}

namespace game {

// A popup that stands beside a control: filled and shown at once, it moves beside the control
// on the next frame, when its size is known, on the side of the screen's middle.
class BasePopup : public engine::Control {
public:
    static constexpr double DIST = 10;

    explicit BasePopup(std::string name = "BasePopup");

    // The control to stand beside on the next frame.
    engine::Handle<engine::Control> element_from;

    virtual void hide_element() { hide(); }
    virtual engine::Vector2 get_pos_from(const engine::Control& new_element) const;
    engine::PanelContainer* panel() const { return panel_; }

protected:
    void _ready() override;
    void _process(double delta) override;
    engine::Vector2 screen_size() const;

    engine::PanelContainer* panel_ = nullptr;
};

}  // namespace game
