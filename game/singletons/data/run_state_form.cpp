#include "game/singletons/data/run_state_form.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/number_format.h"
#include "game/singletons/data/stored_effects_table.h"
#include "game/singletons/data/stored_records.h"
#include "game/singletons/text.h"

namespace game {

namespace {

constexpr std::string_view BONUS_RECORD_KEYS[] = {"unique_effects", "precise_effects",
                                                  "additional_weapon_effects"};
constexpr std::string_view OFFER_KEYS[] = {"shop_items", "locked_shop_items"};

// Replaces the value at `key`, when the snapshot has it.
template <class Convert>
void convert(engine::Dictionary& snapshot, std::string_view key, Convert how) {
    if (engine::Variant* v = snapshot.find(key)) *v = how(*v);
}

// Each pair [first, second] of a list with its members converted; other elements stay.
template <class First, class Second>
engine::Variant pairs(const engine::Variant& list, First first, Second second) {
    if (!list.is_array()) return list;
    engine::Array out;
    for (const engine::Variant& pair : list.as_array()) {
        out.push_back(pair.is_array() ? engine::Variant(engine::Array{first(pair.at(0)), second(pair.at(1))})
                                      : pair);
    }
    return out;
}

engine::Variant same(const engine::Variant& v) { return v; }

// The resources found for the elements of a list; those not found are left out.
template <class Find>
engine::Array found(const engine::Variant& list, Find find) {
    engine::Array out;
    for (const engine::Variant& v : list.as_array()) {
        if (auto res = find(v)) out.emplace_back(std::move(res));
    }
    return out;
}

// The class number of a stored set count's key, or false for a key that is no whole number.
bool class_number(const std::string& key, int64_t& out) {
    char* end = nullptr;
    const double n = std::strtod(key.c_str(), &end);
    if (key.empty() || *end != '\0' || !std::isfinite(n) || n != std::trunc(n) || std::abs(n) > 1e9) {
        return false;
    }
    out = static_cast<int64_t>(n);
    return true;
}

engine::Variant stored_set_counts(const engine::Variant& counts) {
    if (!counts.is_array()) return counts;
    engine::Dictionary out;
    for (const engine::Variant& pair : counts.as_array()) {
        out.set(engine::format_number(pair.at(0).to_real()), pair.at(1));
    }
    return out;
}

engine::Array set_counts(const engine::Variant& stored) {
    engine::Array out;
    for (const auto& [key, count] : stored.as_dict()) {
        int64_t weapon_class = 0;
        if (class_number(key, weapon_class)) out.emplace_back(engine::Array{weapon_class, count});
    }
    return out;
}

}  // namespace

engine::Dictionary stored_run_state(const engine::Dictionary& snapshot) {
    engine::Dictionary out = snapshot;
    for (std::string_view key : {"weapons", "items", "challenges_completed_this_run"}) convert(out, key, stored_ids);
    for (std::string_view key : {"current_character", "starting_weapon"}) convert(out, key, stored_id);
    convert(out, "current_background", [](const engine::Variant& v) -> engine::Variant {
        if (auto background = v.as<BackgroundData>()) return Text::lower(background->name);
        return v;
    });
    convert(out, "appearances_displayed", stored_records);
    for (std::string_view key : OFFER_KEYS) {
        convert(out, key, [](const engine::Variant& v) { return pairs(v, stored_id, same); });
    }
    convert(out, "active_set_effects", [](const engine::Variant& v) { return pairs(v, same, stored_record); });
    convert(out, "active_sets", stored_set_counts);
    for (std::string_view key : BONUS_RECORD_KEYS) convert(out, key, [](const engine::Variant&) { return engine::Array{}; });
    convert(out, "effects", [](const engine::Variant& v) -> engine::Variant {
        if (!v.is_dictionary()) return v;
        return stored_effects_table(v.as_dict());
    });
    return out;
}

engine::Dictionary rebuilt_run_state(const engine::Dictionary& stored, const RunStateSources& sources) {
    if (!stored.get("has_run_state").to_bool()) return stored;
    const RunStateSources& s = sources;
    engine::Dictionary out = stored;
    convert(out, "active_sets", set_counts);
    convert(out, "appearances_displayed",
            [&](const engine::Variant& v) { return found(v, [&](const auto& a) { return s.appearance(a); }); });
    convert(out, "weapons", [&](const engine::Variant& v) { return found(v, [&](const auto& id) { return s.weapon(id); }); });
    convert(out, "items", [&](const engine::Variant& v) { return found(v, [&](const auto& id) { return s.item(id); }); });
    convert(out, "current_background", [&](const engine::Variant& v) { return engine::Variant(s.background(v)); });
    convert(out, "current_character", [&](const engine::Variant& v) { return engine::Variant(s.character(v)); });
    convert(out, "starting_weapon", [&](const engine::Variant& v) { return engine::Variant(s.weapon(v)); });
    convert(out, "challenges_completed_this_run",
            [&](const engine::Variant& v) { return found(v, [&](const auto& id) { return s.challenge(id); }); });
    for (std::string_view key : OFFER_KEYS) {
        convert(out, key, [&](const engine::Variant& v) {
            engine::Array offers;
            for (const engine::Variant& pair : v.as_array()) {
                if (auto entry = s.item_or_weapon(pair.at(0))) offers.emplace_back(engine::Array{entry, pair.at(1)});
            }
            return offers;
        });
    }
    convert(out, "active_set_effects", [&](const engine::Variant& v) {
        engine::Array effects;
        for (const engine::Variant& pair : v.as_array()) {
            if (auto effect = s.effect(pair.at(1))) effects.emplace_back(engine::Array{pair.at(0), effect});
        }
        return effects;
    });
    for (std::string_view key : BONUS_RECORD_KEYS) convert(out, key, [](const engine::Variant&) { return engine::Array{}; });
    convert(out, "effects", [&](const engine::Variant& v) -> engine::Variant {
        if (!v.is_dictionary()) return v;
        return rebuilt_effects_table(v.as_dict(), s);
    });
    return out;
}

}  // namespace game
