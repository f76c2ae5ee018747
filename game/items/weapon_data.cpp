/*
 * Works out a weapon's effective numbers and their description from the numbers authored in its
 * resource, and reads that resource from JSON. Both results go through matching_stats, which turns
 * authored numbers of the wrong kind into null.
 */
#include "game/items/weapon_data.h"

#include "engine/io/log.h"
#include "game/data/json_fields.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

// The cast yields null both when `stats` is unset and when it is of the other kind, so callers
// have a single case to handle.
const WeaponStats* WeaponData::matching_stats() const {
    if (type == WeaponType::MELEE) return dynamic_cast<const MeleeWeaponStats*>(stats.get());
    return dynamic_cast<const RangedWeaponStats*>(stats.get());
}

std::shared_ptr<WeaponStats> WeaponData::get_weapon_stats(const WeaponScaling& weapons,
                                                          engine::Log* log) const {
    const WeaponStats* authored = matching_stats();
    if (!authored && log) {
        log->error("weapon " + my_id + ": its numbers are not " +
                   (type == WeaponType::MELEE ? "melee" : "ranged") + " numbers");
    }
    // The static casts below rely on the kind checked by matching_stats; a null stays null through
    // them and is passed on to the scaling.
    if (type == WeaponType::MELEE) {
        return weapons.init_melee_stats(static_cast<const MeleeWeaponStats*>(authored), weapon_id,
                                        weapon_classes, effects);
    }
    return weapons.init_ranged_stats(static_cast<const RangedWeaponStats*>(authored), weapon_id,
                                     weapon_classes, effects);
}

std::string WeaponData::get_weapon_stats_text(
    const EffectContext& context, const std::vector<std::string>& exclude_effects) const {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons) return "";
    // Both defaults must live until the return, since `base` may refer to one of them while the
    // text is built.
    const MeleeWeaponStats melee_defaults;
    const RangedWeaponStats ranged_defaults;
    const WeaponStats* authored = matching_stats();
    const WeaponStats& base =
        authored ? *authored
                 : (type == WeaponType::MELEE ? static_cast<const WeaponStats&>(melee_defaults)
                                              : ranged_defaults);
    return get_weapon_stats(*weapons, context.log)->get_text(context, base, exclude_effects);
}

void WeaponData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    ItemParentData::read_json(d, loader);
    weapon_id = f::text(d, "weapon_id");
    type = f::enumerated(d, "weapon_type", WeaponType::MELEE);  // "type" names the resource class
    // Without the key the default class stays; with it the list replaces the default, so an empty
    // list leaves the weapon without a class.
    if (const engine::Variant* classes = d.find("weapon_classes")) {
        weapon_classes.clear();
        for (const engine::Variant& c : classes->as_array()) {
            weapon_classes.push_back(static_cast<WeaponClass>(c.to_int()));
        }
    }
    scene = f::text(d, "scene");
    stats = f::resource<WeaponStats>(d, "stats", loader);
    upgrades_into = f::resource<WeaponData>(d, "upgrades_into", loader);
}

}  // namespace game
