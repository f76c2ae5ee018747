#pragma once

#include <cstdint>

#include "engine/ui/box_container.h"

namespace game {

class RewardItem;

// What a span of patrol pays, in a row of four rewards: the gold and the experience as they
// will be paid, and the crystals and pieces as "x?" (they are rolled when collected), each
// shown only when the player's patrol row pays it over the span.
class PartrolPreview : public engine::HBoxContainer {
public:
    PartrolPreview();

    void show_span(int64_t span);

    RewardItem* gold() const { return gold_; }
    RewardItem* exper() const { return exper_; }
    RewardItem* diamond() const { return diamond_; }
    RewardItem* piece() const { return piece_; }

protected:
    void _ready() override;

private:
    RewardItem* gold_ = nullptr;
    RewardItem* exper_ = nullptr;
    RewardItem* diamond_ = nullptr;
    RewardItem* piece_ = nullptr;
};

}  // namespace game
