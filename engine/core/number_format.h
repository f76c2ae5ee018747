#pragma once

#include <string>

namespace engine {

// Plain decimal text of a real for display: "25" for a whole value, "0.5" with trailing zeros
// dropped, at most 15 significant digits (so 0.1 + 0.2 shows "0.3").
std::string format_number(double v);

// The shortest text that reads back as exactly the same real, in the same plain style
// ("25", "0.5", "0.30000000000000004"). Used where a value must survive a round trip.
std::string format_number_exact(double v);

}  // namespace engine
