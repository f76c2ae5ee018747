/*
 * Holds a value that is put on the step grid and then clamped. Changes of bounds or step send the
 * current value through set_value() again, so listeners hear of it only if it moved.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace engine {

Range::Range(std::string name) : Control(std::move(name)) { set_theme_types({"Range"}); }

double Range::clamped(double value) const {
    // Steps count from the minimum, not from 0: minimum 1, step 5 and value 8 give 1 + 1 * 5 = 6.
    if (step_ > 0) value = min_ + std::round((value - min_) / step_) * step_;
    // With the bounds crossed, the minimum wins, as std::clamp needs ordered limits.
    return std::clamp(value, min_, std::max(min_, max_));
}

void Range::set_value(double value) {
    value = clamped(value);
    if (value == value_) return;
    value_ = value;
    queue_redraw();
    _value_changed(value_);
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double value) {
    value_ = clamped(value);
    queue_redraw();
}

void Range::set_min(double min) {
    min_ = min;
    set_value(value_);
    queue_redraw();
}

void Range::set_max(double max) {
    max_ = max;
    set_value(value_);
    queue_redraw();
}

void Range::set_step(double step) {
    step_ = std::max(step, 0.0);
    set_value(value_);
}

double Range::get_as_ratio() const {
    return max_ > min_ ? std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0) : 0.0;
}

void Range::set_as_ratio(double ratio) {
    set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_));
}

}  // namespace engine
