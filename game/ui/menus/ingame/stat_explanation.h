#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

// The explanation of a stat at a value: the text of "INFO_" with "POS_" (0 or more) or "NEG_"
// and the stat's upper-case key, its places filled with the numbers that stat shows (the
// armour's percentage, the regeneration's interval...). The stat popup gives it neutral;
// the stat detail rows colour the numbers by the value's sign and show max HP with its sign.
std::string stat_explanation(const engine::Node& from, std::string_view title, double value,
                             bool for_detail_row);

}  // namespace game
