#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

// One of the player's switches (on unless set off), read at most once a frame: the fight's
// feedback asks for every hit, by the hundred a frame. A change made in the options counts
// from the next frame.
class FrameSetting {
public:
    explicit FrameSetting(std::string_view key) : key_(key) {}

    bool on(const engine::Node& from) const;

private:
    std::string_view key_;
    CachedService<ProgressData> progress_;
    mutable uint64_t physics_frame_ = UINT64_MAX, idle_frame_ = UINT64_MAX;
    mutable bool on_ = true;
};

}  // namespace game
