#pragma once

#include <string>

#include "engine/core/variant.h"

namespace game {

// Where a configuration table is broken: the file, the row and the key, and what is wrong.
struct ConfigError {
    std::string file;        // the table's base name, "game_dtgamezone"
    int row = 0;             // the row's position from 1; 0 when the file as a whole is at fault
    engine::Variant row_id;  // the row's id, null when it has none
    std::string key;         // path of the key at fault, "waves[19].groups"; empty for a whole row
    std::string problem;     // "is missing", "table mode=one, but size != 1", ...

    // One line for the console, naming the file, the row and the key.
    std::string line() const;
};

}  // namespace game
