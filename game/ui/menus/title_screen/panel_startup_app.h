#pragma once

#include "engine/core/node.h"

namespace game {

// The first scene of every launch, "PanelStartupApp": it starts the menu music and decides, once,
// where the player goes. At the first launch (the first run was never started) straight into the
// tutorial run, counted as the first play and saved before the run scene loads; at every later
// launch to the title screen. It lives for the frame of that decision.
class PanelStartupApp : public engine::Node {
public:
    static constexpr const char* NAME = "PanelStartupApp";

    PanelStartupApp() : engine::Node(NAME) {}

protected:
    void _ready() override;
};

}  // namespace game
