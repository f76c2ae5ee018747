#pragma once

#include <optional>
#include <string_view>

#include "engine/core/variant.h"
#include "game/scripts/gen/config_error.h"

namespace game {

// The table of global settings: exactly one row, kept as its dictionary (no record object) and
// read through one accessor per field.
class GlobalDTGlobal {
public:
    // Takes the one row of the file's parsed content. Another number of rows is refused with
    // "table mode=one, but size != 1"; the row must hold the keys of GlobalDRGlobal.
    std::optional<ConfigError> build(std::string_view file, const engine::Variant& content);

    const engine::Dictionary& get_data() const { return _data; }
    engine::Variant TestMode() const { return _data.get("TestMode"); }
    engine::Variant DefaultDiamond() const { return _data.get("DefaultDiamond"); }

private:
    engine::Dictionary _data;
};

}  // namespace game
