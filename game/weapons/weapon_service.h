#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect.h"
#include "game/effects/effects_table.h"
#include "game/items/item_enums.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/service_access.h"
#include "game/weapons/weapon_arsenal.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

class ExplodingEffect;
class PlayerProjectile;
class ProjectilePool;
class RandomEnemySource;
class RunData;
class Utils;

// Turns authored weapon numbers into the effective numbers of the run in progress, computes the
// burning a hit applies, and creates projectiles and explosions in the current scene. It keeps
// no state: every call computes from its arguments and the run of the moment, so a weapon's
// numbers follow the run only as often as it asks again.
//
// The effective numbers are always a new record that the caller owns (melee numbers for a melee
// base, ranged numbers otherwise); the authored numbers never change. Projectiles and explosions
// come from the projectile pool by scene path and belong to the current scene once added.
class WeaponService : public engine::Node, public WeaponArsenal {
public:
    static constexpr int64_t MIN_RANGE = 25;  // the shortest effective reach of a weapon
    static constexpr std::string_view DEFAULT_PROJECTILE_SCENE = BULLET_PROJECTILE_SCENE;
    // The cooldown stat divides a cooldown by 1 + stat / 100; at -100 or below that would be
    // zero or negative, so the divisor never goes below this (a cooldown at most 100 times longer).
    static constexpr double MIN_COOLDOWN_DIVISOR = 0.01;

    WeaponService() : engine::Node(std::string(PROVIDER)) {}

    // ---- effective numbers. `from_stats` null means a new default record of the kind.
    std::shared_ptr<MeleeWeaponStats> init_melee_stats(
        const MeleeWeaponStats* from_stats = nullptr, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const override;
    std::shared_ptr<RangedWeaponStats> init_ranged_stats(
        const RangedWeaponStats* from_stats = nullptr, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const override;
    // The common part of both, as a melee or ranged record by the class of `from_stats`; used
    // directly for explosions.
    std::shared_ptr<WeaponStats> init_base_stats(
        const WeaponStats& from_stats, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const override;
    // The burning a hit applies, from a base burning (null: a record with chance 0). Unless
    // `is_global`, a base without chance takes the run's burn chance, damage and duration, and
    // one with a chance adds the run's burning damage.
    std::shared_ptr<BurningData> init_burning_data(const BurningData* base_burning_data = nullptr,
                                                   bool is_global = false,
                                                   bool is_structure = false) const override;
    // The sum of each stat's full value times its factor.
    double get_scaling_stats_value(const ScalingStats& scaling_stats) const override;
    // The small icons of the stats, in order, as inline image tags.
    std::string get_scaling_stats_icons(const ScalingStats& scaling_stats) const override;

    // ---- projectiles and explosions
    // Fires a projectile of the numbers' scene (the default bullet without one) from `pos` at
    // the angle `rotation`, with its own copies of `effects`. Immediately: added to the current
    // scene at once. Deferred (callers inside an overlap callback): everything happens at the
    // end of the frame, in the order of the calls; the projectile returned is not in the scene
    // yet, and the caller may set it up further only until then (it is dropped, with a line,
    // when there is no current scene by then). Null when the scene gives no player projectile,
    // or, at once, when there is no current scene (with a line).
    PlayerProjectile* spawn_projectile(double rotation, const RangedWeaponStats& weapon_stats,
                                       engine::Vector2 pos,
                                       engine::Vector2 knockback_direction = {},
                                       bool deferred = false, const Effects& effects = {}) override;
    // A deferred projectile that `entity_from` fires on behalf of an effect: from its position,
    // with a copy of the numbers (so it never burns), a random shooting sound, and aimed at a
    // random other enemy of the spawner with `auto_target_enemy`, else along `direction`
    // (random without one). It pushes the units it hits along its flight.
    PlayerProjectile* manage_special_spawn_projectile(
        const engine::Node2D& entity_from, const RangedWeaponStats& weapon_stats,
        bool auto_target_enemy, RandomEnemySource* entity_spawner_ref,
        std::optional<double> direction = std::nullopt);
    // An explosion of the effect's scene at `pos`, set up at the end of the frame.
    void explode(const ExplodingEffect& effect, engine::Vector2 pos, int64_t damage,
                 double accuracy, double crit_chance, double crit_dmg,
                 std::shared_ptr<BurningData> burning_data, bool is_healing = false,
                 std::vector<engine::Handle<engine::Node>> ignored_objects = {}) override;

private:
    // The base numbers copied with the weapon and class bonuses and the weapon's effects on
    // them, and the new record with the common part computed from that copy.
    struct Computed {
        std::shared_ptr<WeaponStats> copy;
        std::shared_ptr<WeaponStats> effective;
    };
    Computed compute_base(const WeaponStats& from_stats, std::string_view weapon_id,
                          const std::vector<WeaponClass>& weapon_classes, const Effects& effects,
                          bool is_structure) const;
    // The run's weapon and weapon-class bonuses that name this weapon.
    void apply_table_bonuses(WeaponStats& copy, std::string_view weapon_id,
                             const std::vector<WeaponClass>& weapon_classes) const;
    // Burning and stacking effects onto the copy; whether one of them makes it explode.
    bool apply_weapon_effects(WeaponStats& copy, const Effects& effects) const;
    // Cooldown and recoil under the attack speed and cooldown stats.
    void set_cooldown(WeaponStats& out, const WeaponStats& copy, bool is_structure) const;
    void set_damage(WeaponStats& out, const WeaponStats& copy, bool exploding,
                    bool is_structure) const;
    void apply_bonus(WeaponStats& stats, std::string_view field, double value, bool percent) const;
    // A number of the run's effects table, 0 without a run.
    double table_number(NumberRule rule) const;
    // The number of the run's weapons with that weapon id.
    int64_t count_weapons(std::string_view weapon_id) const;
    double utils_stat(std::string_view stat) const;
    double run_stat(std::string_view stat) const;
    const engine::Dictionary* effects_table() const;

    // A node of the scene from the projectile pool (a new instance without one), outside the
    // tree; null, with a line, when the scene gives no T.
    template <class T>
    std::unique_ptr<T> make_node(std::string_view scene);
    // The same, added to `parent` (see ProjectilePool::place), placed at `at` before it begins.
    template <class T>
    T* place_node(std::string_view scene, engine::Node& parent, engine::Vector2 at);

    CachedService<RunData> run_;
    CachedService<Utils> utils_;
    CachedService<ProjectilePool> pool_;
};

}  // namespace game
