#pragma once

#include <string>

#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class ScrollContainer;
}  // namespace engine

// A panel that shows what the interface can do until the game's own screens exist: a title,
// rich text with a CJK line, buttons and a scrolling list of parts. Every press is written in
// its status line.
class SamplePanel : public engine::PanelContainer {
public:
    static constexpr int PART_COUNT = 12;

    SamplePanel();
    engine::Label* status() const { return status_; }
    engine::ScrollContainer* parts() const { return parts_; }

private:
    void say(const std::string& what);

    engine::Label* status_ = nullptr;
    engine::ScrollContainer* parts_ = nullptr;
    int presses_ = 0;
};
