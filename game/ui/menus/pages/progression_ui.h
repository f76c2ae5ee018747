#pragma once

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class ChallengeAndRewardUI;
class Inventory;
class MyMenuButton;

// The older title menu's progress page: every challenge but those that open a danger, the
// completed ones plain and the others locked; the one with the focus or under the pointer is
// shown on the card below the grid. Back asks the host to turn back.
class ProgressionUI : public engine::VBoxContainer {
public:
    ProgressionUI();

    // Gives Back the focus.
    void init();

    engine::Signal<> back_button_pressed;

    Inventory* grid() const { return grid_; }
    ChallengeAndRewardUI* card() const { return card_; }
    MyMenuButton* back_button() const { return back_; }

protected:
    void _ready() override;

private:
    Inventory* grid_ = nullptr;
    ChallengeAndRewardUI* card_ = nullptr;
    MyMenuButton* back_ = nullptr;
};

}  // namespace game
