/*
 * Builds the one-row settings table, clearing the old content first and storing the new only after
 * the checks pass, so a refused file leaves it empty.
 */
#include "game/scripts/gen/global_dt_global.h"

#include <string>

namespace game {

std::optional<ConfigError> GlobalDTGlobal::build(std::string_view file,
                                                 const engine::Variant& content) {
    _data.clear();
    _row.reset();
    const std::string name(file);
    if (!content.is_array()) return ConfigError{name, 0, {}, {}, "holds no array of rows"};
    if (content.size() != 1) return ConfigError{name, 0, {}, {}, "table mode=one, but size != 1"};
    const engine::Variant& row = content.as_array().front();
    if (!row.is_dictionary()) return ConfigError{name, 1, {}, {}, "is not an object"};
    ConfigFault fault;
    ConfigRowReader reader(row.as_dict(), fault);
    GlobalDRGlobal record(reader);
    // The constructor finishes even on a fault, so the record may hold zeros until this test.
    if (fault) return ConfigError{name, 1, {}, fault.key, fault.problem};
    _data = row.as_dict();
    _row = record;
    return std::nullopt;
}

}  // namespace game
