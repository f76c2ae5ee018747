#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/variant.h"
#include "game/effects/effects_table.h"

namespace game {

class Effect;
class RunRules;

// The list and pair entries of the run's effects table, as the special effects change them. An
// entry that does not hold the expected shape (a content fault) is left alone with a line.
namespace effect_table {

// The list at `key`, or null when the entry holds none.
engine::Array* list_at(RunRules& run, std::string_view key);
// Appends `entry` at the end of the list at `key`.
void push(RunRules& run, std::string_view key, engine::Variant entry);
// Removes the first element of the list at `key` equal to `entry` (lists compare element by
// element, records by identity), or else the first equal to it in stored form (a record
// rebuilt from a snapshot); false when none is equal.
bool erase(RunRules& run, std::string_view key, const engine::Variant& entry);
// The effect itself in the list at `key` (found again by identity): pushed, or erased. An effect
// not held by a shared pointer cannot be listed and is left out with a line.
void push_self(RunRules& run, std::string_view key, Effect& effect);
bool erase_self(RunRules& run, std::string_view key, Effect& effect);
// Adds `delta` to element `index` of the number pair at `key`.
void add_to_pair(RunRules& run, std::string_view key, size_t index, int64_t delta);
// Writes element `index` of the number pair at `key`.
void set_in_pair(RunRules& run, std::string_view key, size_t index, engine::Variant value);

// The same for the typed keys.
template <class Entry>
void push(RunRules& run, ListRule<Entry> rule, const Entry& entry) {
    push(run, rule.key, entry.to_variant());
}
template <class Entry>
bool erase(RunRules& run, ListRule<Entry> rule, const Entry& entry) {
    return erase(run, rule.key, entry.to_variant());
}
inline void add_to_pair(RunRules& run, PairRule rule, size_t index, int64_t delta) {
    add_to_pair(run, rule.key, index, delta);
}
inline void set_in_pair(RunRules& run, PairRule rule, size_t index, engine::Variant value) {
    set_in_pair(run, rule.key, index, std::move(value));
}

}  // namespace effect_table

}  // namespace game
