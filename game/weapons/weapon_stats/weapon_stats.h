#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/data/record_fields.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect_context.h"

namespace game {

// A stat whose value, times the factor, is added to the damage of a hit.
using ScalingStat = std::pair<std::string, double>;
using ScalingStats = std::vector<ScalingStat>;

// The numbers of one attack: a weapon the player carries, a structure's gun, or a projectile or
// explosion that an item fires. Content holds the authored (base) numbers, shared like every
// resource; the weapon service builds from them, for the run in progress, a fresh record of the
// same class with the effective numbers, which its caller owns. The class is the common part;
// the effective numbers are always melee or ranged numbers.
//
// Units: cooldowns in physics frames (60 a second), durations in seconds, ranges and recoil in
// pixels, chances and damage reductions as fractions from 0 to 1, angles in radians.
class WeaponStats : public engine::Resource {
public:
    // ---- authored
    int64_t cooldown = 60;  // frames of rest between two attacks
    int64_t damage = 1;     // of one hit, before the stats are added
    double accuracy = 1.0;  // an attack turns the aim by up to 1 - accuracy radians
    double crit_chance = 0.03;
    double crit_damage = 1.5;  // multiplier of a critical hit
    int64_t min_range = 0;     // nearer targets are neither chosen nor attacked
    int64_t max_range = 150;
    int64_t knockback = 0;
    double effect_scale = 1.0;  // size of the hit particles and hit effects
    ScalingStats scaling_stats{{"stat_melee_damage", 1.0}};
    double lifesteal = 0.0;                    // chance per hit of a heal of 1
    std::vector<std::string> shooting_sounds;  // sound paths; one is picked for each attack
    int64_t sound_db_mod = -5;
    bool is_healing = false;  // a hit on the player heals it by the damage instead of hurting
    std::string custom_on_cooldown_sprite;  // picture path shown while cooling down, "" for none
    int64_t recoil = 25;                    // pixels the sprite moves back when attacking
    double recoil_duration = 0.1;           // seconds of that move

    // ---- not authored: written by the weapon service and the run's bonuses
    std::shared_ptr<BurningData> burning_data = std::make_shared<BurningData>();
    double attack_speed_mod = 0.0;  // percentage points of attack speed for this weapon alone

    WeaponStats() = default;
    ~WeaponStats() override = default;

    // A new, unshared record of the same class with the authored fields (lists copied); the
    // burning and `attack_speed_mod` start again from their defaults.
    virtual std::shared_ptr<WeaponStats> duplicate() const;
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<WeaponStats>> fields();

    // The number field of that name, as a real; none when the class has no such number field.
    virtual std::optional<double> get_number(std::string_view field) const;
    // Writes a number field (whole fields cut toward zero); false when there is no such field.
    virtual bool set_number(std::string_view field, double value);

    // ---- texts: these numbers described against `base_stats`, the authored numbers they were
    // computed from. A higher value shows green, an equal one white, a lower one red (the other
    // way round where less is better). `exclude_effects` may hold "damage" and "critical".
    std::string get_text(const EffectContext& context, const WeaponStats& base_stats,
                         const std::vector<std::string>& exclude_effects = {}) const;
    // The pieces, which the subclasses fill in; empty in this class.
    virtual std::string get_cooldown_text(const EffectContext& context,
                                          const WeaponStats& base_stats) const;
    virtual std::string get_damage_text(const EffectContext& context,
                                        const WeaponStats& base_stats) const;
    virtual std::string get_bouncing_text(const EffectContext& context,
                                          const WeaponStats& base_stats) const;
    virtual std::string get_piercing_text(const EffectContext& context,
                                          const WeaponStats& base_stats) const;
    virtual std::string get_type_text(const EffectContext& context) const;
    virtual std::string get_alternate_attack_type_text(const EffectContext& context) const;
    virtual std::string get_deal_dmg_on_return_text(const EffectContext& context) const;
    // The critical chance in percent, capped at 100, coloured.
    std::string get_crit_chance_text(const WeaponStats& base_stats) const;
    // "x" and the critical multiplier with the run's crit-damage stat, coloured.
    std::string get_crit_damage_text(const EffectContext& context,
                                     const WeaponStats& base_stats) const;
    // The reach, coloured, with the base reach in grey after it when they differ.
    std::string get_range_text(const WeaponStats& base_stats) const;
    // The opening colour tag of a value compared with its base value.
    static std::string get_col_a(double value, double base_value);

    // ---- stored form (burning and `attack_speed_mod` are not written)
    virtual engine::Dictionary serialize() const;
    virtual void deserialize_and_merge(const engine::Dictionary& saved);

    virtual void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);

protected:
    void copy_authored_fields(WeaponStats& to) const;
};

}  // namespace game
