/*
 * Builds the message from the parts that are set: file "a", row 2, null id, key "num" and problem
 * "is missing" give: config: a.json row 2: key "num" is missing. With row 0 the id is left out
 * too.
 */
#include "game/scripts/gen/config_error.h"

namespace game {

std::string ConfigError::line() const {
    std::string out = "config: " + file + ".json";
    if (row > 0) {
        out += " row " + std::to_string(row);
        if (!row_id.is_nil()) out += " (id " + row_id.to_string() + ")";
    }
    out += ": ";
    if (!key.empty()) out += "key \"" + key + "\" ";
    out += problem;
    return out;
}

}  // namespace game
