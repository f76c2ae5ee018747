#pragma once

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace game {

// An entry effect a panel carries: put under a control, it pops that control about its centre
// from nothing, past 1.1 in 0.1 s and back to 1 in 0.05 s, each time the control enters the
// tree, one idle frame after it did. The tween is the control's.
class PanelTweenScale : public engine::Node {
public:
    PanelTweenScale() : engine::Node("PanelTweenScale") {}

protected:
    void _enter_tree() override { start(pop_in()); }

private:
    engine::Task<> pop_in();
};

}  // namespace game
