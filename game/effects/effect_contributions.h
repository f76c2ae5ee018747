#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace game {

class Effect;

// What applied effects wrote into entries of the run's effects table that do not add up: the
// most speed a hit may remove, the health cap, a replaced rule. One record per application, in
// the order applied, so that taking one effect off can put back what the effects still held
// wrote last, instead of a default that would undo them all. RunData keeps the records beside
// its table and empties them with it: an effect resource is shared, and one run may hold it
// several times, so it cannot keep them itself. The run-state snapshot does not hold them: a
// run laid back from one records the effects it holds again (Effect::restore_contribution).
class EffectContributions {
public:
    struct Record {
        std::string key;                      // the table entry
        engine::Handle<const Effect> effect;  // the applied effect, found again by identity
        // Its stored form without run state: how the record is found again from an equal
        // effect that is not the instance applied (one rebuilt from its stored form).
        engine::Dictionary saved;
        engine::Variant written;   // what it wrote there
        engine::Variant replaced;  // what it found there; on the first record of a key, what the
                                   // key held before them all
    };

    // In the order applied.
    std::vector<Record> records;

    void add(std::string key, const Effect& effect, engine::Variant written,
             engine::Variant replaced = {});
    // The record of an effect already in the table, whose entry now holds `in_table`: the order
    // they were applied in is lost, so the record goes behind the latest one of the key when
    // only that one wrote what the table holds, and that one stays the latest.
    void add_held(std::string key, const Effect& effect, engine::Variant written,
                  const engine::Variant& in_table, engine::Variant replaced = {});
    // Takes off the latest record of the effect at `key`: that same instance, or else one with
    // an equal stored form. When it was the first record of the key, the next one takes over
    // what the key held before them all. Nothing when the effect has none.
    std::optional<Record> remove(std::string_view key, const Effect& effect);
    // The latest record at `key`, or null.
    const Record* last(std::string_view key) const;
    void clear() { records.clear(); }

    // The stored form by which a record knows its effect once the instance is gone.
    static engine::Dictionary identity_form(const Effect& effect);
};

}  // namespace game
