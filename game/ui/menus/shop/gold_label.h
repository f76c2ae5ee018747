#pragma once

#include <cstdint>

#include "engine/ui/label.h"

namespace game {

// The shop's scrap bolts. It shows gold even while the shop is paid in health.
class GoldLabel : public engine::Label {
public:
    GoldLabel();

    // Shows the run's gold now.
    void init();
    void update_gold(int64_t new_value);
};

}  // namespace game
