#pragma once

#include <cstdint>
#include <vector>

namespace game {

// One row of a grant as it is shown and paid: a reward id of the reward item table and its
// amount (seconds for the quick patrols).
struct RewardEntry {
    int64_t id = 0;
    int64_t amount = 0;
    bool operator==(const RewardEntry&) const = default;
};

using RewardEntries = std::vector<RewardEntry>;

}  // namespace game
