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
// several times, so it cannot keep them itself.
class EffectContributions {
  public:
    struct Record {
        std::string key;                      // the table entry
        engine::Handle<const Effect> effect;  // the applied effect, found again by identity
        // Its stored form without run state: how a record put back from a snapshot, which has
        // no live effect, is found again.
        engine::Dictionary saved;
        engine::Variant written;   // what it wrote there
        engine::Variant replaced;  // what it found there; on the first record of a key, what the
                                   // key held before them all
    };

    // In the order applied; a snapshot writes them and puts them back as they are.
    std::vector<Record> records;

    void add(std::string key, const Effect& effect, engine::Variant written,
             engine::Variant replaced = {});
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
