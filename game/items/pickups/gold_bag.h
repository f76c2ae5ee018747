#pragma once

#include "engine/physics/area2d.h"

namespace game {

// The collectors of what lies on the ground when a wave ends: the run scene keeps them under
// its bonus-gold and coin counters and sends leftover gold to the one and coins to the other.
// Each looks only at the leftover layer (value 256) and picks up every pickup that enters it.
// The run scene creates both and owns them with its tree.
class GoldBag : public engine::Area2D {
public:
    static constexpr double RADIUS = 32.0;

    explicit GoldBag(std::string name = "GoldBag");

protected:
    void _on_GoldBag_area_entered(engine::Area2D* area);
};

class GoldCoinBag : public GoldBag {
public:
    GoldCoinBag() : GoldBag("GoldCoinBag") {}
};

}  // namespace game
