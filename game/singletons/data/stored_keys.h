#pragma once

#include <span>
#include <string_view>

#include "engine/core/variant.h"

namespace game {

// A key that a stored record has written since its first version, and what it must hold when
// it holds more than a plain value.
struct StoredKey {
    enum class Holds { ANY, MAP, LIST };
    std::string_view name;
    Holds holds = Holds::ANY;
};

// Whether a stored value is the record these keys belong to: a JSON object holding at least one
// of them, each with a value of the kind it holds. Each record keeps its list beside it and never
// extends it: every file a later version writes still holds the first keys, and an object that
// holds none of them (`{}`) is damage, not a record at its defaults.
bool is_stored_record(const engine::Variant& stored, std::span<const StoredKey> keys);

// Whether a stored value is a list of such records only.
bool is_list_of_records(const engine::Variant& stored, std::span<const StoredKey> keys);

}  // namespace game
