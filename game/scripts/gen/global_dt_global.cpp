#include "game/scripts/gen/global_dt_global.h"

#include <string>

#include "game/scripts/gen/config_records.h"

namespace game {

std::optional<ConfigError> GlobalDTGlobal::build(std::string_view file,
                                                 const engine::Variant& content) {
    _data.clear();
    const std::string name(file);
    if (!content.is_array()) return ConfigError{name, 0, {}, {}, "holds no array of rows"};
    if (content.size() != 1) return ConfigError{name, 0, {}, {}, "table mode=one, but size != 1"};
    const engine::Variant& row = content.as_array().front();
    if (!row.is_dictionary()) return ConfigError{name, 1, {}, {}, "is not an object"};
    ConfigFault fault;
    ConfigRowReader reader(row.as_dict(), fault);
    (void)GlobalDRGlobal(reader);  // checks that every key of the row is there
    if (fault) return ConfigError{name, 1, {}, fault.key, fault.problem};
    _data = row.as_dict();
    return std::nullopt;
}

}  // namespace game
