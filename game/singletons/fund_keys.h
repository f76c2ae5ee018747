#pragma once

#include <cstdint>
#include <string>

namespace game {

// The growth fund's columns: the free track and the two paid tracks.
inline constexpr int FUND_FREE_COLUMN = 1;
inline constexpr int FUND_1_COLUMN = 2;
inline constexpr int FUND_2_COLUMN = 3;

// The fund record's key of a claimed reward: "<row id>_<column>_reward".
inline std::string fund_reward_key(int64_t row_id, int column) {
    return std::to_string(row_id) + "_" + std::to_string(column) + "_reward";
}

}  // namespace game
