#pragma once

#include <string>

#include "engine/ui/range.h"

namespace engine {

// A value picked by dragging a grabber along a track: pressing the track moves the grabber
// there and starts a drag; while focused, the arrow actions along its axis move it by `step`
// (a twentieth of the range when the step is 0). Theme: the "slider" style box for the track,
// "grabber_area" for the part below the value, and the "grabber" icon, or a circle of
// "grabber_radius" in "grabber_color".
class Slider : public Range {
public:
    Slider(std::string name, bool vertical);

    bool is_vertical() const { return vertical_; }
    bool is_editable() const { return editable_; }
    void set_editable(bool editable) { editable_ = editable; }
    bool is_dragging() const { return dragging_; }

    Signal<> drag_started;
    // Whether the value changed during the drag.
    Signal<bool> drag_ended;

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;
    void _gui_input(InputEvent& event) override;
    void _pointer_cancelled() override;

private:
    double grabber_size() const;
    // The value at a point of the control.
    double value_at(Vector2 point) const;

    bool vertical_;
    bool editable_ = true;
    bool dragging_ = false;
    double drag_start_value_ = 0;
};

class HSlider : public Slider {
public:
    explicit HSlider(std::string name = "HSlider") : Slider(std::move(name), false) {
        set_theme_types({"HSlider", "Slider"});
    }
};

class VSlider : public Slider {
public:
    explicit VSlider(std::string name = "VSlider") : Slider(std::move(name), true) {
        set_theme_types({"VSlider", "Slider"});
    }
};

}  // namespace engine
