#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

// A toggle button with a box before its text that shows whether it is on: the theme's
// "checked" and "unchecked" icons when it has them, else a box ("check_box_color") with a mark
// ("check_color") of "check_size". Flat by default.
class CheckButton : public Button {
public:
    explicit CheckButton(std::string name = "CheckButton", std::string text = "");

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;
    double reserved_left() const override;

private:
    double box_size() const;
};

}  // namespace engine
