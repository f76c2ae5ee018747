/*
 * Turns live run-state values into the plain form a snapshot stores, by asking each value whether
 * it holds one of the known resource types; the list versions run the same conversion over the
 * elements.
 */
#include "game/items/stored_records.h"

#include "game/effects/burning_data.h"
#include "game/effects/effect.h"
#include "game/items/item_appearance_data.h"
#include "game/items/item_parent_data.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace game {

namespace {

template <class Convert>
engine::Variant each(const engine::Variant& list, Convert convert) {
    // Callers may pass a slot without checking its kind first.
    if (!list.is_array()) return list;
    engine::Array out;
    out.reserve(list.size());
    for (const engine::Variant& v : list.as_array()) out.push_back(convert(v));
    return out;
}

}  // namespace

engine::Variant stored_id(const engine::Variant& value) {
    // An id that is already stored holds no entry, so it falls through to the plain return.
    if (auto entry = value.as<ItemParentData>()) return entry->my_id;
    return value;
}

engine::Variant stored_record(const engine::Variant& value) {
    if (auto effect = value.as<Effect>()) return effect->serialize();
    if (auto burning = value.as<BurningData>()) return burning->serialize();
    if (auto stats = value.as<WeaponStats>()) return stats->serialize();
    if (auto appearance = value.as<ItemAppearanceData>()) return appearance->serialize();
    return value;
}

engine::Variant stored_ids(const engine::Variant& list) { return each(list, stored_id); }

engine::Variant stored_records(const engine::Variant& list) { return each(list, stored_record); }

}  // namespace game
