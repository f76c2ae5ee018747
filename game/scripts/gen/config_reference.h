#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace game {

// The base names of the tables whose rows other tables name by id.
namespace config_table {
inline constexpr std::string_view ITEMS = "item_tbitem";
inline constexpr std::string_view MASTERY_ITEMS = "item_tbmasteryitem";
inline constexpr std::string_view REWARD_ITEMS = "item_tbrewarditem";
inline constexpr std::string_view CONDITION_ITEMS = "item_tbconditionitem";
inline constexpr std::string_view CHARACTERS = "game_dtcharacter";
inline constexpr std::string_view ZONES = "game_dtgamezone";
inline constexpr std::string_view WAVE_GROUPS = "game_dtwavegroup";
inline constexpr std::string_view WAVE_UNITS = "game_dtwaveunit";
}  // namespace config_table

// An id that one row names in another table, noted while the row is read and looked up once
// every table is built (a table may name rows of one built after it).
struct ConfigReference {
    std::string_view file;   // the naming row's table
    int row = 0;             // the naming row's position from 1
    engine::Variant row_id;  // the naming row's id
    std::string key;         // path of the key holding the id, "exchange[0].id"
    int64_t id = 0;          // the id named
    std::string_view table;  // base name of the table that must hold a row of that id
};

}  // namespace game
