#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The developer's clock offset (line 12 of the other-data file): seconds added to every
// reading of the meta clock.
struct TestInfo {
    int64_t global_time_span = 0;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"global_time_span"},
    };

    engine::Dictionary serialize() const { return {{"global_time_span", global_time_span}}; }
    void deserialize_and_merge(const engine::Dictionary& stored);  // the default rule
};

}  // namespace game
