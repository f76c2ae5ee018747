#pragma once

#include <string>

#include "engine/ui/scroll_container.h"

namespace game {

// A scroll list whose content follows the finger as it drags.
class MyScroll : public engine::ScrollContainer {
public:
    explicit MyScroll(std::string name = "MyScroll");

    bool enable_scroll = true;  // kept for the layouts that set it; it changes nothing
    bool isDrag = false;
    double startPos = 0;

    void on_gui_input(const engine::InputEvent& event);
};

}  // namespace game
