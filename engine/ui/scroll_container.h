#pragma once

#include <string>

#include "engine/ui/container.h"

namespace engine {

// Shows part of its first child control (the content), which keeps its minimum size on the axes
// that scroll, and moves it as the player drags, wherever the drag starts (on a button in the
// list too: once the pointer has moved past the dead zone along a scrolling axis, the drag is
// the container's and the button lets go), or turns the mouse wheel. Released, a drag coasts to
// a stop. Each axis scrolls or not, with its bar shown always, when needed, or never.
class ScrollContainer : public Container {
public:
    enum class ScrollMode : uint8_t { DISABLED, AUTO, ALWAYS, NEVER };

    explicit ScrollContainer(std::string name = "ScrollContainer");

    ScrollMode get_horizontal_scroll_mode() const { return modes_[0]; }
    void set_horizontal_scroll_mode(ScrollMode mode);
    ScrollMode get_vertical_scroll_mode() const { return modes_[1]; }
    void set_vertical_scroll_mode(ScrollMode mode);

    Vector2 get_scroll() const { return scroll_; }
    void set_scroll(Vector2 scroll);
    double get_v_scroll() const { return scroll_.y; }
    void set_v_scroll(double y) { set_scroll({scroll_.x, y}); }
    double get_h_scroll() const { return scroll_.x; }
    void set_h_scroll(double x) { set_scroll({x, scroll_.y}); }
    // How far it can scroll on each axis.
    Vector2 get_max_scroll() const;
    // Scrolls the least that brings `control` (inside the content) into view; done again on the
    // next frame, once the layout has settled.
    void ensure_control_visible(Control* control);

    // How far the pointer moves before a press becomes a drag.
    double get_deadzone() const { return deadzone_; }
    void set_deadzone(double deadzone) { deadzone_ = deadzone; }
    bool is_dragging() const { return dragging_; }

    Signal<> scroll_started;
    Signal<> scroll_ended;

protected:
    Vector2 _get_minimum_size() const override;
    void _sort_children() override;
    void _draw(DrawList& draw) override;
    bool _intercept_pointer(InputEvent& event) override;
    void _process(double delta) override;

private:
    Control* content() const;
    bool scrolls(int axis) const { return modes_[axis] != ScrollMode::DISABLED; }
    void scroll_to_show(Control* control);
    void stop_coasting();

    ScrollMode modes_[2] = {ScrollMode::AUTO, ScrollMode::AUTO};
    Vector2 scroll_;
    Vector2 view_;     // the content's window, without the bars
    Vector2 content_;  // the content's size
    bool bars_[2] = {false, false};
    double deadzone_ = 12;
    bool tracking_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
    Vector2 press_;
    Vector2 last_;
    Vector2 frame_drag_;
    Vector2 velocity_;
};

}  // namespace engine
