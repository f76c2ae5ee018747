/*
 * Hashes variant keys so that equal numbers agree whether held whole or real: 3 and 3.0 both hash
 * as 3.0.
 */
#include "game/scripts/gen/config_table.h"

#include <functional>

namespace game {

size_t ConfigKeyHash::operator()(const engine::Variant& key) const {
    if (key.is_number()) {
        double value = key.to_real();
        if (value == 0.0) value = 0.0;  // -0.0 and 0.0 are equal ids
        return std::hash<double>{}(value);
    }
    if (key.is_string()) return std::hash<std::string>{}(key.as_string());
    return static_cast<size_t>(key.type());
}

}  // namespace game
