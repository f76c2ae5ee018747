#pragma once

#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/singletons/rewards/reward_entry.h"

namespace engine {
class Node;
}

namespace game {

class RewardItem;

// What the reward panels share: their rows read back from a message, and one cell per row.
namespace reward_cells {

// The rows of "reward_array" (reward ids) and "amount_array", index by index.
RewardEntries rows_of(const engine::Dictionary& msg);
// The amount as a cell shows it: the patrol hours' seconds as hours, whole or (with
// `exact_hours`) as a real; any other amount as it is.
std::string amount_text(const RewardEntry& row, bool exact_hours);
// A cell per row under `parent`, filled with the row's icon, amount and role tag.
std::vector<RewardItem*> add_cells(engine::Node& parent, const RewardEntries& rows, bool small,
                                   bool exact_hours);

}  // namespace reward_cells

}  // namespace game
