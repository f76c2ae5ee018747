#pragma once

#include <string_view>

#include "engine/core/variant.h"

namespace game {

// What the record module needs of whoever owns the configuration files: the parsed content of
// one table file, asked for by its base name ("game_dtgamezone", no folder, no extension).
// The answer is the file's JSON array of row objects, or null when the file cannot be had; it
// stays valid for as long as the loader lives.
class ConfigLoader {
public:
    virtual ~ConfigLoader() = default;
    virtual const engine::Variant& call(std::string_view name) = 0;
};

}  // namespace game
