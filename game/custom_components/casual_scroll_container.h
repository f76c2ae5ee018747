#pragma once

#include <string>

#include "engine/ui/scroll_container.h"

namespace game {

// A scroll container that tells the console how far each frame of a scroll by the player
// moved it. Its snapping settings are kept for the screens that set them; they change nothing.
class casual_scroll_container : public engine::ScrollContainer {
public:
    explicit casual_scroll_container(std::string name = "casual_scroll_container");

    bool snapping = false;
    double snapVelocityThreshold = 200;
    double snapWatchOffset = 0.5;
    double snapJumpToOffset = 0.5;
    double snapCellCenterOffset = 0.5;
    bool snapUseCellSpacing = false;
    double snapTweenTime = 1;
    bool snapWhileDragging = false;

    void snap() {}
    bool is_scrolling() const { return is_scrolling_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    bool is_v_scroll_ = false;
    bool is_scrolling_ = false;
    double last_scroll_ = 0;
};

}  // namespace game
