#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

// A real value between a minimum (0 at first) and a maximum (100), rounded to `step` when that
// is above 0 (it is 0 at first): the base of progress bars and sliders. `value_changed` tells
// each change.
class Range : public Control {
public:
    explicit Range(std::string name = "Range");

    double get_value() const { return value_; }
    void set_value(double value);
    // Sets the value without emitting `value_changed`.
    void set_value_no_signal(double value);
    double get_min() const { return min_; }
    void set_min(double min);
    double get_max() const { return max_; }
    void set_max(double max);
    double get_step() const { return step_; }
    void set_step(double step);
    // Where the value lies between the minimum (0) and the maximum (1).
    double get_as_ratio() const;
    void set_as_ratio(double ratio);

    Signal<double> value_changed;

protected:
    virtual void _value_changed(double /*value*/) {}

private:
    double clamped(double value) const;

    double min_ = 0;
    double max_ = 100;
    double step_ = 0;
    double value_ = 0;
};

}  // namespace engine
