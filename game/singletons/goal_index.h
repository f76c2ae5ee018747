#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/scripts/gen/types.h"

namespace game {

// The goals still waiting to be announced, by event name: each entry is the `condition` of an
// unclaimed row ({condition row, target}). A goal leaves the index the first time its counter
// reaches it, so every goal is announced once per index.
class GoalIndex {
public:
    void clear() { lists_.clear(); }
    // Lists the row's goal under its condition row's event name; a row whose condition row is
    // missing is left out.
    void add(const ItemItemExchange& condition, const ItemTbConditionItem& conditions);
    // Takes out the goals of `key` that `count` reaches, the last listed first, and gives their
    // condition rows in that order.
    std::vector<const ItemConditionItem*> take_reached(std::string_view key, int64_t count,
                                                       const ItemTbConditionItem& conditions);

private:
    std::vector<std::pair<std::string, std::vector<const ItemItemExchange*>>> lists_;
};

}  // namespace game
