/*
 * Turns mouse drags into vertical scrolling, keeping the last pointer height between events.
 */
#include "game/ui/menus/ingame/my_scroll.h"

#include "engine/input/input_event.h"

namespace game {

MyScroll::MyScroll(std::string name) : engine::ScrollContainer(std::move(name)) {
    gui_input.connect(this, &MyScroll::on_gui_input);
}

void MyScroll::on_gui_input(const engine::InputEvent& event) {
    if (const auto* press = event.as<engine::MouseButtonEvent>()) {
        isDrag = press->pressed;
        startPos = press->pressed ? press->position.y : 0;
        return;
    }
    const auto* motion = event.as<engine::MouseMotionEvent>();
    if (!motion || !isDrag) return;
    // Scrolls against the motion by the step since the last event: from 200 to 180 the offset
    // grows by 20.
    set_v_scroll(get_v_scroll() - (motion->position.y - startPos));
    startPos = motion->position.y;
}

}  // namespace game
