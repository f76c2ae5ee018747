#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/control.h"
#include "game/singletons/red_point/red_point_info.h"

namespace engine {
class Tween;
}

namespace game {

// A widget that shakes a control (its `path`, from the widget) while the count of its `key` is
// above 0: three quick wiggles, a rest, again and again; at 0 the control stands straight. It
// watches the key from entering the tree until it leaves.
class RedPointNotify : public engine::Control, public RedPointWatcher {
public:
    static constexpr const char* NAME = "red_point_notify";
    static constexpr double WIGGLE_DEGREES = 12;
    static constexpr double WIGGLE_STEP = 0.04;  // seconds of each quarter of a wiggle
    static constexpr int WIGGLES = 3;
    static constexpr double REST = 1.333;

    RedPointNotify() : engine::Control(NAME) { set_mouse_filter(engine::MouseFilter::IGNORE); }

    std::string path;
    std::string key;

    void on_num_modify_action(const RedPointInfo& info) override;
    bool is_shaking() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    engine::Handle<engine::Control> shaken_;
    std::shared_ptr<engine::Tween> shake_;
};

}  // namespace game
