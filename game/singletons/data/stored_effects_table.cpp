/*
 * Converts the run's effects table to its saved form and back, building a new dictionary each time
 * and leaving the argument as it was. In both directions the key picks the treatment through a
 * chain of tests in which the first match wins, so their order matters for a key that fits more
 * than one. Saving turns entries into ids and records; loading asks the sources for live ones
 * again.
 */
#include "game/singletons/data/stored_effects_table.h"

#include <algorithm>
#include <string_view>

#include "game/items/stored_records.h"
#include "game/singletons/run_data.h"

namespace game {

namespace {

constexpr std::string_view STARTING_ITEM = rules::STARTING_ITEM.key;
constexpr std::string_view BURN_CHANCE = rules::BURN_CHANCE.key;

template <class Keys>
bool listed(const Keys& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool stored_whole(std::string_view key) {
    return listed(RunData::effect_keys_full_serialization, key);
}

bool with_weapon_stats(std::string_view key) {
    return listed(RunData::effect_keys_with_weapon_stats, key);
}

// Each element of a list, and each element of a list inside it, through `convert`; other values
// stay as they are.
template <class Convert>
engine::Variant two_levels(const engine::Variant& list, Convert convert) {
    if (!list.is_array()) return list;
    engine::Array out;
    for (const engine::Variant& element : list.as_array()) {
        if (!element.is_array()) {
            out.push_back(convert(element));
            continue;
        }
        engine::Array inner;
        // A list at this depth is not opened: it goes to `convert` as one value. The number and
        // order of elements stay the same at both levels.
        for (const engine::Variant& v : element.as_array()) inner.push_back(convert(v));
        out.emplace_back(std::move(inner));
    }
    return out;
}

// The records of a list that come back; the others are left out.
template <class Rebuild>
engine::Array found(const engine::Variant& list, Rebuild rebuild) {
    engine::Array out;
    for (const engine::Variant& v : list.as_array()) {
        // An empty answer is dropped, so the list may come back shorter: three stored ids, one of
        // them unknown, give two entries, still in stored order.
        if (auto res = rebuild(v)) out.emplace_back(std::move(res));
    }
    return out;
}

}  // namespace

engine::Dictionary stored_effects_table(const engine::Dictionary& table) {
    engine::Dictionary out;
    for (const auto& [key, value] : table) {
        if (key == STARTING_ITEM) {
            out.set(key, stored_ids(value));
        } else if (stored_whole(key)) {
            // The key itself is skipped, so it is absent from the snapshot rather than present
            // with a null.
            if (value.is_nil()) continue;
            out.set(key, value.is_array() ? stored_records(value) : stored_record(value));
        } else if (with_weapon_stats(key)) {
            out.set(key, two_levels(value, stored_record));
        } else {
            out.set(key, value);
        }
    }
    return out;
}

engine::Dictionary rebuilt_effects_table(const engine::Dictionary& stored,
                                         const RunStateSources& sources) {
    engine::Dictionary out;
    for (const auto& [key, value] : stored) {
        if (key == STARTING_ITEM && value.is_array()) {
            out.set(key, found(value, [&](const engine::Variant& id) {
                        return sources.item_or_weapon(id);
                    }));
        } else if (stored_whole(key) && value.is_array()) {
            // Lists only: a single record under such a key falls through to the tests below, and
            // is copied as it stands when none of them fits.
            out.set(key, found(value, [&](const engine::Variant& v) { return sources.effect(v); }));
        } else if (key == BURN_CHANCE && value.is_dictionary()) {
            out.set(key, sources.burning(value));
        } else if (with_weapon_stats(key)) {
            out.set(key, two_levels(value, [&](const engine::Variant& v) -> engine::Variant {
                        // In an entry such as ["a", 2, {...}] the text and the number pass
                        // through, and just the map is rebuilt.
                        if (!v.is_dictionary()) return v;
                        return sources.weapon_stats(v);
                    }));
        } else {
            out.set(key, value);
        }
    }
    return out;
}

}  // namespace game
