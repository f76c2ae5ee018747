#pragma once

#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace game {

// A field of a stored record, by its keys from the record down: {"volume", "music"}.
using FieldPath = std::vector<std::string>;

// How a log line names a field: "volume.music".
std::string field_name(const FieldPath& path);

// Removes from the stored record every field whose value is not of the kind that `form`, the
// same record as the game writes it, holds there, and answers their paths, so that the loader
// never keeps a wrong value nor writes it back. A whole number must be a whole number that fits
// in 32 bits, a real a number, a flag a flag (or 0 or 1), a text a text, a list a list and a map a
// map, whose fields are checked in turn. Keys the form does not have, and fields where it holds
// null, are left as they are: newer versions add keys, and a record's maps of ids start empty.
std::vector<FieldPath> drop_damaged_fields(engine::Variant& stored, const engine::Variant& form);

// The value of a field; null when the record does not hold it.
const engine::Variant* find_field(const engine::Variant& record, const FieldPath& path);
// Sets a field, making the maps on its way.
void set_field(engine::Variant& record, const FieldPath& path, engine::Variant value);

}  // namespace game
