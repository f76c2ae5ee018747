/*
 * Turns a run-state snapshot into values that can be saved, and turns those values back into live
 * resources. Writing needs only the snapshot, while reading looks its resources up through
 * RunStateSources. Both directions start from a copy of the given dictionary and replace values by
 * key, so an absent key stays absent and a key not treated here passes through. The two functions
 * treat the same keys, so a change to a stored form on one side needs its counterpart on the
 * other.
 */
#include "game/singletons/data/run_state_form.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/number_format.h"
#include "game/items/stored_records.h"
#include "game/singletons/data/stored_effects_table.h"
#include "game/singletons/text.h"

namespace game {

namespace {

// Only the writing side loops over these keys, because stored_ids fits all three; reading needs a
// different look-up for each.
constexpr std::string_view ID_LIST_KEYS[] = {"weapons", "items", "challenges_completed_this_run"};
constexpr std::string_view OFFER_KEYS[] = {"shop_items", "locked_shop_items"};
constexpr std::string_view BONUS_RECORD_KEYS[] = {"unique_effects", "precise_effects",
                                                  "additional_weapon_effects"};

// A pointer to one of the look-ups of RunStateSources. T is deduced from its return type, so
// passing &RunStateSources::weapon makes found work on WeaponData.
template <class T>
using Find = std::shared_ptr<T> (RunStateSources::*)(const engine::Variant&) const;

// ---- writing

// Each pair [a, b] of a list with `a` or `b` in its stored form; other elements stay.
engine::Variant stored_pairs(const engine::Variant& list, bool first) {
    if (!list.is_array()) return list;
    engine::Array out;
    for (const engine::Variant& pair : list.as_array()) {
        if (!pair.is_array()) {
            out.push_back(pair);
        } else if (first) {
            // The offer lists come this way: the entry becomes its id and the number beside it is
            // kept, the shape found_offers reads.
            out.emplace_back(engine::Array{stored_id(pair.at(0)), pair.at(1)});
        } else {
            out.emplace_back(engine::Array{pair.at(0), stored_record(pair.at(1))});
        }
    }
    return out;
}

// [[class, count], ...] as {"class": count, ...}.
engine::Variant stored_set_counts(const engine::Variant& counts) {
    if (!counts.is_array()) return counts;
    engine::Dictionary out;
    for (const engine::Variant& pair : counts.as_array()) {
        // The class goes through to_real first, so an integer 3 and a real 3.0 give the same key.
        out.set(engine::format_number(pair.at(0).to_real()), pair.at(1));
    }
    return out;
}

engine::Variant stored_background(const engine::Variant& value) {
    // A value that holds no BackgroundData, such as null, stays as it is.
    // RunStateSources::background compares with the same Text::lower, so the two must change
    // together.
    if (auto background = value.as<BackgroundData>()) return Text::lower(background->name);
    return value;
}

// ---- reading

// The resources found for the elements of a list; those not found are left out.
template <class T>
engine::Array found(const engine::Variant& list, const RunStateSources& sources, Find<T> find) {
    engine::Array out;
    for (const engine::Variant& v : list.as_array()) {
        // A null answer adds nothing, so the result can be shorter than the list and later
        // elements move up: three ids with the middle one unknown give two resources.
        if (auto res = (sources.*find)(v)) out.emplace_back(std::move(res));
    }
    return out;
}

// Pairs [id, number] as [entry, number], an entry among the items, then the weapons.
engine::Array found_offers(const engine::Variant& list, const RunStateSources& sources) {
    engine::Array out;
    for (const engine::Variant& pair : list.as_array()) {
        // An entry that is not found takes its number with it, so no offer is left without a
        // resource.
        if (auto entry = sources.item_or_weapon(pair.at(0))) {
            out.emplace_back(engine::Array{entry, pair.at(1)});
        }
    }
    return out;
}

// Pairs [class, stored effect] as [class, effect].
engine::Array found_set_effects(const engine::Variant& list, const RunStateSources& sources) {
    engine::Array out;
    for (const engine::Variant& pair : list.as_array()) {
        if (auto effect = sources.effect(pair.at(1))) {
            out.emplace_back(engine::Array{pair.at(0), effect});
        }
    }
    return out;
}

// The class number of a stored set count's key; false for a key that is no whole number.
bool class_number(const std::string& key, int64_t& out) {
    char* end = nullptr;
    const double n = std::strtod(key.c_str(), &end);
    // strtod stops at the first character it cannot use, so *end rejects "3x"; an empty key also
    // ends at '\0' and needs its own test. strtod accepts "inf" and "nan" too, hence isfinite. "3"
    // and "3.0" both pass as 3, while "2.5" differs from its trunc and fails. The 1e9 bound keeps
    // the cast to int64_t in range.
    if (key.empty() || *end != '\0' || !std::isfinite(n) || n != std::trunc(n) ||
        std::abs(n) > 1e9) {
        return false;
    }
    out = static_cast<int64_t>(n);
    return true;
}

// {"class": count, ...} as [[class, count], ...].
engine::Array set_counts(const engine::Variant& stored) {
    engine::Array out;
    for (const auto& [key, count] : stored.as_dict()) {
        int64_t weapon_class = 0;
        // A key that is no class number loses its count as well: {"2": 4, "x": 1} gives [[2, 4]].
        if (class_number(key, weapon_class)) out.emplace_back(engine::Array{weapon_class, count});
    }
    return out;
}

}  // namespace

engine::Dictionary stored_run_state(const engine::Dictionary& snapshot) {
    engine::Dictionary out = snapshot;
    for (std::string_view key : ID_LIST_KEYS) {
        if (auto* v = out.find(key)) *v = stored_ids(*v);
    }
    for (std::string_view key : {"current_character", "starting_weapon"}) {
        if (auto* v = out.find(key)) *v = stored_id(*v);
    }
    if (auto* v = out.find("current_background")) *v = stored_background(*v);
    if (auto* v = out.find("appearances_displayed")) *v = stored_records(*v);
    for (std::string_view key : OFFER_KEYS) {
        if (auto* v = out.find(key)) *v = stored_pairs(*v, true);
    }
    if (auto* v = out.find("active_set_effects")) *v = stored_pairs(*v, false);
    if (auto* v = out.find("active_sets")) *v = stored_set_counts(*v);
    for (std::string_view key : BONUS_RECORD_KEYS) {
        // rebuilt_run_state empties the same keys, so whatever a stored snapshot holds there does
        // not reach a rebuilt run.
        if (auto* v = out.find(key)) *v = engine::Array{};
    }
    if (auto* v = out.find("effects"); v && v->is_dictionary()) {
        *v = stored_effects_table(v->as_dict());
    }
    return out;
}

engine::Dictionary rebuilt_run_state(const engine::Dictionary& stored,
                                     const RunStateSources& sources) {
    // This must come before the look-ups: without a run, the values keep their stored form, ids
    // included.
    if (!stored.get("has_run_state").to_bool()) return stored;
    const RunStateSources& s = sources;
    engine::Dictionary out = stored;
    if (auto* v = out.find("active_sets")) *v = set_counts(*v);
    if (auto* v = out.find("appearances_displayed"))
        *v = found(*v, s, &RunStateSources::appearance);
    // Each id is looked up on its own, so a weapon stored twice gives two elements that share one
    // WeaponData.
    if (auto* v = out.find("weapons")) *v = found(*v, s, &RunStateSources::weapon);
    if (auto* v = out.find("items")) *v = found(*v, s, &RunStateSources::item);
    if (auto* v = out.find("current_background")) *v = s.background(*v);
    // Unlike a list element, a single resource that is not found does not disappear: its key stays
    // and holds none.
    if (auto* v = out.find("current_character")) *v = s.character(*v);
    if (auto* v = out.find("starting_weapon")) *v = s.weapon(*v);
    if (auto* v = out.find("challenges_completed_this_run")) {
        *v = found(*v, s, &RunStateSources::challenge);
    }
    for (std::string_view key : OFFER_KEYS) {
        if (auto* v = out.find(key)) *v = found_offers(*v, s);
    }
    if (auto* v = out.find("active_set_effects")) *v = found_set_effects(*v, s);
    for (std::string_view key : BONUS_RECORD_KEYS) {
        if (auto* v = out.find(key)) *v = engine::Array{};
    }
    if (auto* v = out.find("effects"); v && v->is_dictionary()) {
        *v = rebuilt_effects_table(v->as_dict(), s);
    }
    return out;
}

}  // namespace game
