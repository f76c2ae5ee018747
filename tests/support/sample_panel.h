#pragma once

#include <string>

#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class ScrollContainer;
}  // namespace engine

// A panel that shows what the engine's interface can do, for the tests that run it whole: a title,
// rich text with a CJK line, buttons and a scrolling list of robot parts. Every press is
// written in its status line.
class SamplePanel : public engine::PanelContainer {
public:
    // The robot parts of the list, top to bottom; each row is named for its part without the
    // spaces ("RustyGear").
    static constexpr const char* PARTS[] = {
        "Rusty Gear",   "Bent Spring", "Copper Coil", "Spark Plug", "Tin Plate",   "Loose Bolt",
        "Cracked Lens", "Drive Belt",  "Oil Pump",    "Fuse Box",   "Servo Motor", "Magnet Core"};

    SamplePanel();
    engine::Label* status() const { return status_; }
    engine::ScrollContainer* parts() const { return parts_; }

private:
    void say(const std::string& what);

    engine::Label* status_ = nullptr;
    engine::ScrollContainer* parts_ = nullptr;
    int presses_ = 0;
};
