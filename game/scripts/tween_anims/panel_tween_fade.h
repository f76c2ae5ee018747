#pragma once

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace game {

// An entry effect a panel carries: put under a control, it fades that control in from
// transparent over `anim_duration` seconds each time the control enters the tree, one idle
// frame after it did.
class PanelTweenFade : public engine::Node {
public:
    PanelTweenFade() : engine::Node("PanelTweenFade") {}

    double anim_duration = 0.15;

protected:
    void _enter_tree() override { start(fade_in()); }

private:
    engine::Task<> fade_in();
};

}  // namespace game
