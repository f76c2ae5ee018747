#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/variant.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// The entries of the effects table's lists that the table keeps as positional arrays: the
// effect that writes an entry and every reader go through one of these, so that a position is
// named in one place. `to_variant` gives the stored form, `from` reads one back; a missing
// position reads as it always did, as the empty value of its type.

// "weapon_bonus": a bonus to one field of the numbers of one weapon.
struct WeaponBonusEntry {
    std::string weapon_id;
    std::string stat;  // a field of the weapon numbers
    int64_t value = 0;

    engine::Variant to_variant() const { return engine::Array{weapon_id, stat, value}; }
    static WeaponBonusEntry from(const engine::Variant& v) {
        return {v.at(0).to_string(), v.at(1).to_string(), v.at(2).to_int()};
    }
};

// "weapon_class_bonus": a bonus to one field of the numbers of every weapon of a class.
struct ClassBonusEntry {
    int64_t weapon_class = -1;  // a WeaponClass's number, -1 for none
    std::string stat;           // a field of the weapon numbers
    int64_t value = 0;
    bool percent = false;  // the value is a percentage of the field

    engine::Variant to_variant() const { return engine::Array{weapon_class, stat, value, percent}; }
    static ClassBonusEntry from(const engine::Variant& v) {
        return {v.at(0).to_int(), v.at(1).to_string(), v.at(2).to_int(), v.at(3).to_bool()};
    }
};

// "weapon_class_damage": a stat added to the damage of every weapon of a class.
struct ClassDamageEntry {
    int64_t weapon_class = -1;  // a WeaponClass's number, -1 for none
    std::string stat;
    int64_t value = 0;
    std::string displayed_stat;

    engine::Variant to_variant() const {
        return engine::Array{weapon_class, stat, value, displayed_stat};
    }
    static ClassDamageEntry from(const engine::Variant& v) {
        return {v.at(0).to_int(), v.at(1).to_string(), v.at(2).to_int(), v.at(3).to_string()};
    }
};

// "stat_links": `value` of `stat` for every `per` of `scaled_stat`.
struct StatLinkEntry {
    std::string stat;
    int64_t value = 0;
    std::string scaled_stat;
    int64_t per = 0;

    engine::Variant to_variant() const { return engine::Array{stat, value, scaled_stat, per}; }
    static StatLinkEntry from(const engine::Variant& v) {
        return {v.at(0).to_string(), v.at(1).to_int(), v.at(2).to_string(), v.at(3).to_int()};
    }
};

// "projectiles_on_death", "alien_eyes": a round of shots with its own numbers.
struct ProjectileEntry {
    int64_t count = 0;
    std::shared_ptr<RangedWeaponStats> stats;
    bool auto_target = false;  // the shots aim at an enemy rather than fly at random

    engine::Variant to_variant() const { return engine::Array{count, stats, auto_target}; }
    static ProjectileEntry from(const engine::Variant& v) {
        return {v.at(0).to_int(), v.at(1).as<RangedWeaponStats>(), v.at(2).to_bool()};
    }
};

// The lists of stats with an amount: the temporary stats, the stats of each wave's end, the
// gold of critical kills and the per-weapon bonuses.
struct StatEntry {
    std::string stat;
    int64_t value = 0;

    engine::Variant to_variant() const { return engine::Array{stat, value}; }
    static StatEntry from(const engine::Variant& v) {
        return {v.at(0).to_string(), v.at(1).to_int()};
    }
};

// The lists that hold the records themselves (the effects that put themselves in, the items
// queued): an entry is the shared record, found again by identity.
template <class Record>
struct RecordEntry {
    std::shared_ptr<Record> record;

    engine::Variant to_variant() const { return engine::Variant(record); }
    static RecordEntry from(const engine::Variant& v) { return {v.as<Record>()}; }
};

}  // namespace game
