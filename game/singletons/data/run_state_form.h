#pragma once

#include "engine/core/variant.h"
#include "game/singletons/data/run_state_sources.h"

namespace game {

// The stored form of a run-state snapshot (RunData::get_state), the save file's line 11:
// content entries as their ids, the background as its lower-case name, records (appearances,
// set bonuses, the effects table's records) in their stored forms, the set counts as a map from
// the class number's text to the count, the per-weapon bonus records as empty lists; every other
// key as it is. A snapshot marked as holding no run is written the same way.
engine::Dictionary stored_run_state(const engine::Dictionary& snapshot);

// A stored snapshot with its resources found again and its records rebuilt, ready for
// RunData::resume_from_state. Whatever no longer names a resource is left out (a missing
// character or background, or a starting weapon, becomes none). A snapshot marked as holding no
// run comes back as it is.
engine::Dictionary rebuilt_run_state(const engine::Dictionary& stored,
                                     const RunStateSources& sources);

}  // namespace game
