#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/variant.h"
#include "game/scripts/gen/config_error.h"
#include "game/scripts/gen/config_records.h"

namespace game {

// The table of global settings: exactly one row, kept as its dictionary and as its record,
// whose fields are read through one accessor each (false and 0 before a row is built).
class GlobalDTGlobal {
public:
    // Takes the one row of the file's parsed content. Another number of rows is refused with
    // "table mode=one, but size != 1"; the row must hold the keys of GlobalDRGlobal.
    std::optional<ConfigError> build(std::string_view file, const engine::Variant& content);

    const engine::Dictionary& get_data() const { return _data; }
    bool TestMode() const { return _row && _row->TestMode; }
    int64_t DefaultDiamond() const { return _row ? _row->DefaultDiamond : 0; }

private:
    engine::Dictionary _data;
    std::optional<GlobalDRGlobal> _row;
};

}  // namespace game
