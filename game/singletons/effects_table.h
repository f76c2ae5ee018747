#pragma once

#include "engine/core/variant.h"

namespace game {

// A fresh effects table: every stat, stat gain, rule number, list, pair and the burning record
// of a run with its default. Every call builds new containers, so tables never share
// a list or the burning record.
engine::Dictionary init_effects();

// Adds a whole amount to a number of the table, keeping a real a real; a null entry (one just
// created) starts at 0.
void add_to_number(engine::Variant& slot, int64_t delta);

}  // namespace game
