#pragma once

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace game {

class PanelRevive;
class RunScene;

// The run's answer to the window losing its focus, owned by the run scene (its node
// "FocusPause"): one frame later the pause menu opens when nothing else holds the wave (see
// can_pause_on_focus_lost); behind the fade cover the tree only stops until the focus is back.
// An open revive offer stops its countdown at once instead, until the focus is back.
class FocusPause : public engine::Node {
public:
    explicit FocusPause(RunScene& scene);

    // From the tree's `focus_lost` and `focus_gained`.
    void _on_focus_lost();
    void _on_focus_gained();

private:
    engine::Task<> pause_after_focus_lost();
    bool can_pause_on_focus_lost() const;
    // The revive offer that the window's focus may hold: none once the run is over or while a
    // tutorial bubble shows.
    PanelRevive* revive_offer_to_hold() const;

    RunScene& scene_;
    bool paused_behind_cover_ = false;
    engine::Handle<PanelRevive> revive_held_by_focus_;
};

}  // namespace game
