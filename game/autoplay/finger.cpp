#include "game/autoplay/finger.h"

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"

namespace game {

namespace {

// The finger's index among the screen's touches: the first, which also acts as the mouse.
constexpr int FINGER = 0;

// Whether a touch at a control reaches `button`: the control is the button, or lies inside it
// and passes the touch on up to it.
bool reaches(const engine::Control* hit, const engine::BaseButton& button) {
    for (const engine::Control* c = hit; c;
         c = dynamic_cast<const engine::Control*>(c->get_parent())) {
        if (c == &button) return true;
        if (c->get_mouse_filter() != engine::MouseFilter::PASS) return false;
    }
    return false;
}

}  // namespace

engine::Vector2 Finger::middle_of(const engine::BaseButton& button) {
    const engine::Rect2 rect = button.get_screen_rect();
    return rect.position + rect.size * 0.5;
}

std::string Finger::why_not(const engine::BaseButton& button) const {
    if (!button.is_inside_tree() || !button.is_visible_in_tree()) return "it does not show";
    if (button.is_disabled()) return "it is disabled";
    if (!button.can_process()) return "the game is paused under it";
    const engine::Control* hit = engine_.gui().control_at(middle_of(button));
    if (!reaches(hit, button)) {
        return "\"" + (hit ? hit->get_name() : std::string("nothing")) + "\" lies over it";
    }
    return "";
}

bool Finger::tap(engine::BaseButton& button) {
    if (down_ || !why_not(button).empty()) return false;
    at_ = middle_of(button);
    engine_.input().push<engine::TouchEvent>(FINGER, true, at_);
    down_ = true;
    return true;
}

void Finger::lift() {
    if (!down_) return;
    engine_.input().push<engine::TouchEvent>(FINGER, false, at_);
    down_ = false;
}

}  // namespace game
