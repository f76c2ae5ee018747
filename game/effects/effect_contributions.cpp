/*
 * Remembers, in order of application, what effects wrote into table entries that cannot be undone
 * by subtraction. Callers add a record when an effect writes, and on removal use the returned
 * record and last() to decide what the entry should hold. Records of all keys share one vector, so
 * each search filters by key. This class changes only its records, not the table.
 */
#include "game/effects/effect_contributions.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/effects/effect.h"

namespace game {

engine::Dictionary EffectContributions::identity_form(const Effect& effect) {
    engine::Dictionary form = effect.serialize();
    form.erase("base_value");  // what a replacing effect found: run state, not the effect
    return form;
}

void EffectContributions::add(std::string key, const Effect& effect, engine::Variant written,
                              engine::Variant replaced) {
    records.push_back({std::move(key), engine::Handle<const Effect>(&effect), identity_form(effect),
                       std::move(written), std::move(replaced)});
}

void EffectContributions::add_held(std::string key, const Effect& effect, engine::Variant written,
                                   const engine::Variant& in_table, engine::Variant replaced) {
    // The search compares `key`, so it has to run before the record below moves the string away.
    auto latest = std::find_if(records.rbegin(), records.rend(),
                               [&](const Record& r) { return r.key == key; });
    // Example: the table holds 3 and the latest record wrote 3. A new record that wrote 5 goes in
    // front of it, while one that also wrote 3 goes to the end.
    const bool keep_latest =
        latest != records.rend() && latest->written == in_table && !(written == in_table);
    Record record{std::move(key), engine::Handle<const Effect>(&effect), identity_form(effect),
                  std::move(written), std::move(replaced)};
    if (keep_latest) {
        // A reverse iterator's base() points one past its element, so std::prev gives the latest
        // record itself and the insert lands just before it.
        records.insert(std::prev(latest.base()), std::move(record));
    } else {
        records.push_back(std::move(record));
    }
}

std::optional<EffectContributions::Record> EffectContributions::remove(std::string_view key,
                                                                       const Effect& effect) {
    const engine::Handle<const Effect> handle(&effect);
    auto latest = [&](auto matches) {
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->key == key && matches(*it)) return std::prev(it.base());
        }
        return records.end();
    };
    // The instance is tried first, so that an equal effect applied later does not lose its record
    // in its place. The stored form is built only when that fails.
    auto found = latest([&](const Record& r) { return r.effect == handle; });
    if (found == records.end()) {
        const engine::Dictionary form = identity_form(effect);
        found = latest([&](const Record& r) { return r.saved == form; });
    }
    if (found == records.end()) return std::nullopt;

    // Has to be worked out before the erase, which invalidates `found`. `key` is still read after
    // the erase, so it must not be a view of a stored record's own key.
    const bool was_first =
        std::none_of(records.begin(), found, [&](const Record& r) { return r.key == key; });
    Record removed = std::move(*found);
    auto next = records.erase(found);
    if (was_first) {
        for (; next != records.end(); ++next) {
            if (next->key != key) continue;
            // Example: the key held 10, A replaced it with 5 and B replaced that with 3. Taking A
            // off gives B a `replaced` of 10, so the starting value is not lost. It is copied,
            // since the removed record is returned as well.
            next->replaced = removed.replaced;
            break;
        }
    }
    return removed;
}

const EffectContributions::Record* EffectContributions::last(std::string_view key) const {
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        // Points into the vector, so it is valid only until records are next added or removed.
        if (it->key == key) return &*it;
    }
    return nullptr;
}

}  // namespace game
