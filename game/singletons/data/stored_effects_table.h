#pragma once

#include "engine/core/variant.h"
#include "game/singletons/data/run_state_sources.h"

namespace game {

// The run's effects table in the run-state snapshot, key by key: "starting_item" as the ids of
// its entries; under the keys that RunData stores whole (effect_keys_full_serialization) each
// record in its stored form, a single null value left out; under the keys whose entries carry
// weapon numbers (effect_keys_with_weapon_stats) the same entries with every weapon-number
// record, directly in the list or one level down, in its stored form; every other key as it is.
engine::Dictionary stored_effects_table(const engine::Dictionary& table);

// And back: entries found again by id (unknown ones left out), effects rebuilt through the
// effect registry (an id no class has is left out), a stored "burn_chance" record as a new
// burning, weapon numbers as new ranged numbers.
engine::Dictionary rebuilt_effects_table(const engine::Dictionary& stored,
                                         const RunStateSources& sources);

}  // namespace game
