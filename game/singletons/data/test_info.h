#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace game {

// The developer's clock offset (line 12 of the other-data file): seconds added to every
// reading of the meta clock.
struct TestInfo {
    int64_t global_time_span = 0;

    engine::Dictionary serialize() const { return {{"global_time_span", global_time_span}}; }
    void deserialize_and_merge(const engine::Dictionary& stored);  // the default rule
};

}  // namespace game
