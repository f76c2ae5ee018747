#pragma once

#include "engine/core/variant.h"

namespace game {

// The stored forms of the values a run-state snapshot holds: a content entry as its `my_id`, a
// record (effect, burning, weapon numbers, appearance) as its serialized map. Any other value,
// and one already in its stored form, stays as it is, so a stored snapshot written again is
// unchanged.
engine::Variant stored_id(const engine::Variant& value);
engine::Variant stored_record(const engine::Variant& value);
// Each element of a list in its stored form; anything but a list stays as it is.
engine::Variant stored_ids(const engine::Variant& list);
engine::Variant stored_records(const engine::Variant& list);

}  // namespace game
