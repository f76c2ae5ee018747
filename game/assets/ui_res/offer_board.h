#pragma once

#include "game/singletons/rewards/reward_entry.h"

namespace engine {
class Control;
class HBoxContainer;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class PanelClose;

// The frame of a store offer: a centred board with its title beside a close widget, the row of
// what it holds and its buy button (its price for text). The close widget leaves the closing to
// the panel, which listens to its `close_event`.
struct OfferBoard {
    engine::PanelContainer* board = nullptr;
    engine::VBoxContainer* column = nullptr;
    engine::Label* title = nullptr;
    engine::HBoxContainer* rewards = nullptr;
    MyMenuButton* buy = nullptr;
    PanelClose* close = nullptr;
};

OfferBoard add_offer_board(engine::Control& panel, double width = 860);

// Fills the row with one cell per reward, in order, replacing what it held.
void show_offer_rewards(engine::HBoxContainer* row, const RewardEntries& rewards);

}  // namespace game
