#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The player's power (the energy a run costs) and the counters of buying it back.
struct PowerInfo {
    int64_t power = 0;
    int64_t power_recover_timestamp = 0;
    int64_t ad_recover_count = 0;
    int64_t diamond_buy_count = 0;
    int64_t last_ad_diamond_timestamp = 0;
    bool inited = false;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"power"},
        {"power_recover_timestamp"},
        {"ad_recover_count"},
        {"diamond_buy_count"},
        {"last_ad_diamond_timestamp"},
        {"inited"},
    };

    engine::Dictionary serialize() const;
    // Takes every stored field; a missing one keeps its current value.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

}  // namespace game
