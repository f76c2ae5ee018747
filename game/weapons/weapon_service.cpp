/*
 * Turns a weapon's base numbers into the effective ones for the current run, and puts its
 * projectiles and explosions into the scene. Bonuses first go into a duplicate of the base record;
 * compute_base derives the common numbers from that duplicate, and the melee and ranged methods
 * add what only their kind has. Stats and rules are read from Utils and RunData at each call and
 * count as 0 when the service is absent, so a result is a snapshot to be worked out again after a
 * change. New nodes come from the projectile pool when there is one, otherwise from the scene
 * registry, and enter the scene at once or through the deferred queue.
 */
#include "game/weapons/weapon_service.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/effects/effects_table.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/global/random_enemy_source.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/projectiles/projectile_pool.h"
#include "game/singletons/positional_sound_player.h"
#include "game/singletons/run_data.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// A node waiting in the end-of-frame queue: the queued call owns it until it adds it to the
// scene (or drops it when the queue goes first).
template <class T>
using Pending = std::shared_ptr<std::unique_ptr<T>>;

}  // namespace

// ---- effective numbers

std::shared_ptr<MeleeWeaponStats> WeaponService::init_melee_stats(
    const MeleeWeaponStats* from_stats, std::string_view weapon_id,
    const std::vector<WeaponClass>& weapon_classes, const Effects& effects,
    bool is_structure) const {
    // A null `from_stats` is replaced by a default record, so the caller still gets a full result.
    // The range ends up with half the stat because compute_base has already added all of it: base
    // 150 with a range stat of 50 gives 200 there, and 200 - 25 = 175 here, as long as neither
    // step falls below MIN_RANGE.
    const MeleeWeaponStats defaults;
    const Computed c = compute_base(from_stats ? *from_stats : defaults, weapon_id, weapon_classes,
                                    effects, is_structure);
    // The cast holds because compute_base makes a melee record whenever its input is one.
    auto effective = std::static_pointer_cast<MeleeWeaponStats>(c.effective);
    const auto& copy = static_cast<const MeleeWeaponStats&>(*c.copy);
    effective->alternate_attack_type = copy.alternate_attack_type;
    // Carried over so that the description names it; the weapon node reads its base numbers.
    effective->deal_dmg_on_return = copy.deal_dmg_on_return;
    // Half the range stat: the floor of the common part comes first.
    effective->max_range = engine::to_whole(std::max<double>(
        MIN_RANGE, static_cast<double>(effective->max_range) - utils_stat("stat_range") / 2.0));
    return effective;
}

// Adds the shot numbers to the common part. They are read from the copy and not from `from_stats`,
// so that a bonus already written into the copy counts.
std::shared_ptr<RangedWeaponStats> WeaponService::init_ranged_stats(
    const RangedWeaponStats* from_stats, std::string_view weapon_id,
    const std::vector<WeaponClass>& weapon_classes, const Effects& effects,
    bool is_structure) const {
    const RangedWeaponStats defaults;
    const Computed c = compute_base(from_stats ? *from_stats : defaults, weapon_id, weapon_classes,
                                    effects, is_structure);
    auto effective = std::static_pointer_cast<RangedWeaponStats>(c.effective);
    const auto& copy = static_cast<const RangedWeaponStats&>(*c.copy);
    const RunData* run = run_.get(*this);
    auto table_number = [&](NumberRule rule) {
        return run ? rule_number(run->effects, rule) : 0.0;
    };
    effective->projectile_spread = copy.projectile_spread;
    effective->nb_projectiles = copy.nb_projectiles;
    effective->projectile_scene = copy.projectile_scene;
    effective->piercing = copy.piercing + engine::to_whole(table_number(rules::PIERCING));
    // The stat is in percent points and lowers the loss: a reduction of 0.5 with a stat of 20
    // becomes 0.3. The clamp keeps a large stat from turning the loss into a gain, and a very
    // negative one from taking more than everything.
    effective->piercing_dmg_reduction =
        engine::clampd(copy.piercing_dmg_reduction - run_stat("piercing_damage") / 100.0, 0.0, 1.0);
    effective->bounce = copy.bounce + engine::to_whole(table_number(rules::BOUNCE));
    effective->bounce_dmg_reduction =
        engine::clampd(copy.bounce_dmg_reduction - run_stat("bounce_damage") / 100.0, 0.0, 1.0);
    effective->projectile_speed = copy.projectile_speed;
    // Each point of the range stat is worth 1/300 of the base speed: at 3000 that is 10 a point,
    // so a stat of 50 gives 3500 and one of -50 gives 2500. The cap of 6000 holds only for weapons
    // with this flag, and there is no lower bound.
    if (copy.increase_projectile_speed_with_range) {
        const double speed = static_cast<double>(copy.projectile_speed);
        const double per_range = static_cast<double>(engine::whole_div(copy.projectile_speed, 300));
        effective->projectile_speed =
            engine::to_whole(std::min(6000.0, speed + per_range * utils_stat("stat_range")));
    }
    return effective;
}

// Gives the common part alone. The result is still a melee or ranged record underneath, but the
// fields that init_melee_stats or init_ranged_stats would fill in keep their defaults, so it is
// not enough to fire a shot from.
std::shared_ptr<WeaponStats> WeaponService::init_base_stats(
    const WeaponStats& from_stats, std::string_view weapon_id,
    const std::vector<WeaponClass>& weapon_classes, const Effects& effects,
    bool is_structure) const {
    return compute_base(from_stats, weapon_id, weapon_classes, effects, is_structure).effective;
}

// Returns both records: the effective one, and the copy with its bonuses, from which the callers
// take the fields of their own kind. A common field has to be carried over here by hand; one that
// is left out stays at its default in the effective record.
WeaponService::Computed WeaponService::compute_base(const WeaponStats& from_stats,
                                                    std::string_view weapon_id,
                                                    const std::vector<WeaponClass>& weapon_classes,
                                                    const Effects& effects,
                                                    bool is_structure) const {
    // The copy takes the bonuses; the new record takes what follows from it.
    std::shared_ptr<WeaponStats> copy = from_stats.duplicate();
    std::shared_ptr<WeaponStats> out;
    // The kind of the record decides which static casts are valid in the callers. Anything that is
    // not melee is treated as ranged.
    if (dynamic_cast<const MeleeWeaponStats*>(&from_stats)) {
        out = std::make_shared<MeleeWeaponStats>();
    } else {
        out = std::make_shared<RangedWeaponStats>();
    }
    // Both calls must come before the first read of the copy below, or their bonuses would be
    // lost. Their order counts too: with damage 10, a class bonus of 50 percent and a stacking
    // bonus of 4, the result is 15 + 4 = 19, and not 14 * 1.5 = 21.
    apply_table_bonuses(*copy, weapon_id, weapon_classes);
    const bool exploding = apply_weapon_effects(*copy, effects);

    out->scaling_stats = copy->scaling_stats;
    // Read after apply_weapon_effects, which may have put another burning record into the copy.
    out->burning_data = init_burning_data(copy->burning_data.get(), false, is_structure);
    out->min_range = table_number(rules::NO_MIN_RANGE) != 0.0 ? 0 : copy->min_range;
    out->effect_scale = copy->effect_scale;
    set_cooldown(*out, *copy, is_structure);
    out->attack_speed_mod = copy->attack_speed_mod;
    // A structure keeps its own range, without the stat and without the MIN_RANGE floor.
    out->max_range =
        is_structure
            ? copy->max_range
            : engine::to_whole(std::max<double>(
                  MIN_RANGE, static_cast<double>(copy->max_range) + utils_stat("stat_range")));
    set_damage(*out, *copy, exploding, is_structure);
    out->crit_damage = copy->crit_damage;
    // The division applies to whichever stat was chosen: a chance of 0.25 with a stat of 50
    // becomes 0.75. The sum is not clamped here, so it can leave the range from 0 to 1.
    out->crit_chance = copy->crit_chance + (is_structure ? run_stat("stat_structure_crit_chance")
                                                         : utils_stat("stat_crit_chance")) /
                                               100.0;
    out->accuracy = copy->accuracy;
    out->is_healing = copy->is_healing;
    out->lifesteal =
        is_structure ? copy->lifesteal : utils_stat("stat_lifesteal") / 100.0 + copy->lifesteal;
    // Negative knockback from the table can cancel the push but not reverse it.
    out->knockback = engine::to_whole(
        std::max(0.0, static_cast<double>(copy->knockback) + table_number(rules::KNOCKBACK)));
    out->shooting_sounds = copy->shooting_sounds;
    out->sound_db_mod = copy->sound_db_mod;
    return {copy, out};
}

// Changes the copy in place, first by weapon id and then by class. Without a run there is no table
// and the copy stays as it is.
void WeaponService::apply_table_bonuses(WeaponStats& copy, std::string_view weapon_id,
                                        const std::vector<WeaponClass>& weapon_classes) const {
    const engine::Dictionary* table = effects_table();
    if (!table) return;
    for (const WeaponBonusEntry& bonus : rule_entries(*table, rules::WEAPON_BONUS)) {
        if (bonus.weapon_id != weapon_id) continue;
        apply_bonus(copy, bonus.stat, static_cast<double>(bonus.value), false);
    }
    // An entry counts once if its class is among the weapon's classes, so a weapon of two classes
    // collects the entries of both. Entries work on the running value in table order: damage 10
    // with 50 percent and then +2 gives 17, the other way round 18.
    for (const ClassBonusEntry& bonus : rule_entries(*table, rules::WEAPON_CLASS_BONUS)) {
        const auto weapon_class = static_cast<WeaponClass>(bonus.weapon_class);
        if (std::find(weapon_classes.begin(), weapon_classes.end(), weapon_class) ==
            weapon_classes.end()) {
            continue;
        }
        apply_bonus(copy, bonus.stat, static_cast<double>(bonus.value), bonus.percent);
    }
}

// Applies the effects that change numbers and reports whether the weapon explodes, which
// set_damage needs later. A null effect fails all three casts and is passed over.
bool WeaponService::apply_weapon_effects(WeaponStats& copy, const Effects& effects) const {
    bool exploding = false;
    for (const auto& effect : effects) {
        if (const auto* burning = dynamic_cast<const BurningEffect*>(effect.get())) {
            // This replaces the weapon's own burning and does not add to it, so with several
            // burning effects the last one wins.
            copy.burning_data = burning->weapon_burning();
        } else if (const auto* stack = dynamic_cast<const WeaponStackEffect*>(effect.get())) {
            // One weapon is taken off the count, so that a weapon stacking on its own id does not
            // count itself: with three carried and a value of 4 the bonus is 8. The floor at 0
            // covers a count of none, which would otherwise turn the bonus into a penalty.
            const int64_t others =
                std::max<int64_t>(0, count_weapons(stack->weapon_stacked_id) - 1);
            apply_bonus(copy, stack->stat_name, static_cast<double>(stack->value * others), false);
        } else if (dynamic_cast<const ExplodingEffect*>(effect.get())) {
            exploding = true;
        }
    }
    return exploding;
}

// Applies the cooldown stat first and attack speed after it. Structures ignore attack speed but
// still get the cooldown stat.
void WeaponService::set_cooldown(WeaponStats& out, const WeaponStats& copy,
                                 bool is_structure) const {
    // A positive attack speed divides the cooldown, a negative one lengthens it by its size.
    const double attack_speed =
        is_structure ? 0.0 : (utils_stat("stat_attack_speed") + copy.attack_speed_mod) / 100.0;
    // The lower bound keeps a strongly negative cooldown stat from making the divisor zero or
    // negative.
    const double divisor =
        std::max(MIN_COOLDOWN_DIVISOR, 1.0 + utils_stat("stat_cooldown") / 100.0);
    const double cooldown = static_cast<double>(copy.cooldown) / divisor;
    // With a base of 60 and a cooldown stat of 25, the cooldown before attack speed is 48. An
    // attack speed of 50 then gives 48 / 1.5 = 32, and one of -50 gives 48 * 1.5 = 72. Either way
    // at least 2 frames remain. Recoil shrinks with positive attack speed, but a slower weapon
    // keeps its recoil unchanged.
    if (attack_speed > 0.0) {
        out.cooldown = engine::to_whole(std::max(2.0, cooldown / (1.0 + attack_speed)));
        out.recoil = engine::to_whole(static_cast<double>(copy.recoil) / (1.0 + attack_speed));
        out.recoil_duration = copy.recoil_duration / (1.0 + attack_speed);
    } else {
        out.cooldown = engine::to_whole(std::max(2.0, cooldown * (1.0 + std::abs(attack_speed))));
        out.recoil = copy.recoil;
        out.recoil_duration = copy.recoil_duration;
    }
}

// Example: damage 10 with 4 from scaling is 14; 50 percent damage makes it 21; an explosion bonus
// of 20 makes it 25.2, rounded to 25. A structure skips the percent step but keeps the other two.
// Since each step works on the rounded result of the one before, merging the factors would change
// some results.
void WeaponService::set_damage(WeaponStats& out, const WeaponStats& copy, bool exploding,
                               bool is_structure) const {
    // The scaling stats (cut into the whole field), then the percent damage, then the explosion
    // damage of an exploding weapon, each rounded and at least 1.
    const double scaling = get_scaling_stats_value(copy.scaling_stats) *
                           (1.0 + run_stat("bull_explosion_damage") / 100.0);
    int64_t damage = engine::to_whole(static_cast<double>(copy.damage) + scaling);
    const double percent = is_structure ? 1.0 : 1.0 + utils_stat("stat_percent_damage") / 100.0;
    damage = std::max<int64_t>(1, engine::round_to_whole(static_cast<double>(damage) * percent));
    const double explosion = exploding ? 1.0 + run_stat("explosion_damage") / 100.0 : 1.0;
    out.damage =
        std::max<int64_t>(1, engine::round_to_whole(static_cast<double>(damage) * explosion));
}

// Without a run the answer is 0, which leaves an added bonus without effect and a switch such as
// NO_MIN_RANGE off.
double WeaponService::table_number(NumberRule rule) const {
    const RunData* run = run_.get(*this);
    return run ? rule_number(run->effects, rule) : 0.0;
}

// Fields are addressed by name, so a misspelt or non-numeric one is noticed only here: it is
// logged and the record stays unchanged.
void WeaponService::apply_bonus(WeaponStats& stats, std::string_view field, double value,
                                bool percent) const {
    const std::optional<double> current = stats.get_number(field);
    if (!current) {
        engine_of(*this).log().warn("weapon service: no number field \"" + std::string(field) +
                                    "\" to add a bonus to");
        return;
    }
    // The percent test comes first, so a percent bonus to lifesteal multiplies it like any other
    // field. A flat lifesteal bonus is given in percent points, 5 adding 0.05, while the other
    // fields take the value as it stands.
    if (percent) {
        stats.set_number(field, *current * (1.0 + value / 100.0));
    } else if (field == "lifesteal") {
        stats.set_number(field, *current + value / 100.0);
    } else {
        stats.set_number(field, *current + value);
    }
}

// Works on a duplicate, or on a new record when there is no base, so the caller's burning data is
// not written to. `is_global` keeps the run's global burning from being merged into itself.
std::shared_ptr<BurningData> WeaponService::init_burning_data(const BurningData* base_burning_data,
                                                              bool is_global,
                                                              bool is_structure) const {
    std::shared_ptr<BurningData> out =
        base_burning_data ? base_burning_data->duplicate() : std::make_shared<BurningData>();
    // Kept from before the merge, because the global burning may overwrite `chance` below, while
    // both later tests ask whether the weapon burned by itself.
    const double base_chance = out->chance;
    const RunData* run = run_.get(*this);
    if (!is_global && run) {
        if (const auto global = rule_burning(run->effects, rules::BURN_CHANCE)) {
            // A weapon that does not burn takes over the global chance, damage and duration. One
            // that does keeps its own chance and duration and gains only the damage.
            if (base_chance == 0.0) {
                out->chance = global->chance;
                out->damage = global->damage;
                out->duration = global->duration;
            } else if (base_chance > 0.0) {
                out->damage += global->damage;
            }
        }
    }
    if (run) out->spread += rule_whole(run->effects, rules::BURNING_SPREAD);
    // A structure with burning of its own is left out of the stat bonuses; one that only took over
    // the global burning gets them. Example: damage 3 plus a global 2 is 5, an elemental stat of 4
    // makes 9, and 50 percent makes 13.5, rounded to 14.
    if (!(is_structure && base_chance > 0.0)) {
        out->damage += utils_stat("stat_elemental_damage");
        out->damage =
            std::max(1.0, engine::round_half_away(
                              out->damage * (1.0 + utils_stat("stat_percent_damage") / 100.0)));
    }
    return out;
}

// An empty list gives 0, so such a weapon deals its base damage without any stat share. Negative
// stats lower the sum, and set_damage restores the minimum of 1.
double WeaponService::get_scaling_stats_value(const ScalingStats& scaling_stats) const {
    double sum = 0.0;
    for (const auto& [stat, factor] : scaling_stats) sum += utils_stat(stat) * factor;
    return sum;
}

std::string WeaponService::get_scaling_stats_icons(const ScalingStats& scaling_stats) const {
    const Utils* utils = utils_.get(*this);
    if (!utils) return "";
    std::string out;
    for (const auto& pair : scaling_stats) out += utils->get_scaling_stat_text(pair.first);
    return out;
}

// ---- projectiles and explosions

template <class T>
std::unique_ptr<T> WeaponService::make_node(std::string_view scene) {
    // The registry gives a plain node, so only this fallback has to check the type.
    if (ProjectilePool* pool = pool_.get(*this)) return pool->template take<T>(scene);
    std::unique_ptr<engine::Node> node = engine_of(*this).scenes().instance(scene);
    // Ownership moves to the typed pointer only after the cast has succeeded. On a mismatch `node`
    // still owns the instance and destroys it on return.
    if (auto* typed = dynamic_cast<T*>(node.get())) {
        node.release();
        return std::unique_ptr<T>(typed);
    }
    engine_of(*this).log().error("weapon service: the scene \"" + std::string(scene) +
                                 "\" gives no " + T::KIND);
    return nullptr;
}

// Returns a pointer borrowed from the parent, or null when no node could be made. Without a pool
// the position is set before add_child, so the node is already in place when it enters the tree.
template <class T>
T* WeaponService::place_node(std::string_view scene, engine::Node& parent, engine::Vector2 at) {
    const auto place = [at](T& node) { node.set_position(at); };
    if (ProjectilePool* pool = pool_.get(*this))
        return pool->template place<T>(scene, parent, place);
    std::unique_ptr<T> node = make_node<T>(scene);
    if (!node) return nullptr;
    place(*node);
    return parent.add_child(std::move(node));
}

// Has two modes. At once, the node is in the scene on return; deferred, it is made now and added
// when the queue runs. Null means there was no tree, no node, or, in the immediate mode, no
// current scene.
PlayerProjectile* WeaponService::spawn_projectile(double rotation,
                                                  const RangedWeaponStats& weapon_stats,
                                                  engine::Vector2 pos,
                                                  engine::Vector2 knockback_direction,
                                                  bool deferred, const Effects& effects) {
    engine::SceneTree* tree = get_tree();
    if (!tree) return nullptr;
    // The deferred mode makes this check inside the queued call, because the current scene may be
    // another one by then.
    if (!deferred && !tree->current_scene()) {
        engine_of(*this).log().error("weapon service: no current scene to fire a projectile in");
        return nullptr;
    }
    Effects copies;
    // Each projectile gets its own duplicates, so one shot's effects share no state with those of
    // the weapon or another shot. Null entries are dropped here.
    for (const auto& effect : effects) {
        if (effect) copies.push_back(effect->duplicate());
    }
    const std::string_view scene = weapon_stats.projectile_scene.empty()
                                       ? DEFAULT_PROJECTILE_SCENE
                                       : std::string_view(weapon_stats.projectile_scene);
    // The velocity and the hit numbers below are taken by value, since `weapon_stats` is a
    // reference that may be gone when the queued call runs.
    const engine::Vector2 velocity =
        engine::Vector2::from_angle(rotation) * static_cast<double>(weapon_stats.projectile_speed);
    // The last three steps of both modes: the numbers of the hit.
    auto set_hit = [damage = weapon_stats.damage, accuracy = weapon_stats.accuracy,
                    crit_chance = weapon_stats.crit_chance, crit_damage = weapon_stats.crit_damage,
                    burning = weapon_stats.burning_data, is_healing = weapon_stats.is_healing,
                    knockback_direction, knockback = static_cast<double>(weapon_stats.knockback),
                    effect_scale = weapon_stats.effect_scale](PlayerProjectile& p) {
        p.set_damage(damage, accuracy, crit_chance, crit_damage, burning, is_healing);
        p.set_knockback_vector(knockback_direction, knockback);
        p.set_effect_scale(effect_scale);
    };

    if (!deferred) {
        // Placed before it begins its flight, in the scene at once.
        auto* projectile = place_node<PlayerProjectile>(scene, *tree->current_scene(), pos);
        if (!projectile) return nullptr;
        projectile->spawn_position = pos;
        projectile->set_effects(std::move(copies));
        projectile->velocity = velocity;
        projectile->set_rotation(velocity.angle());
        projectile->weapon_stats = projectile->copy_for_flight(weapon_stats);
        set_hit(*projectile);
        return projectile;
    }

    // Made before queueing so that the caller gets a pointer right away. Until the queue runs the
    // node is outside the tree, and its position, velocity, rotation, numbers, effects and hit
    // data are set only then, over anything the caller wrote to them.
    std::unique_ptr<PlayerProjectile> owned = make_node<PlayerProjectile>(scene);
    if (!owned) return nullptr;
    PlayerProjectile* projectile = owned.get();
    std::shared_ptr<RangedWeaponStats> numbers = projectile->copy_for_flight(weapon_stats);
    // The shared wrapper keeps the lambda copyable, which a captured unique_ptr would not.
    Pending<PlayerProjectile> pending =
        std::make_shared<std::unique_ptr<PlayerProjectile>>(std::move(owned));
    tree->deferred().push(
        [this, tree, pending, pos, velocity, numbers, copies, set_hit]() mutable {
            engine::Node* current = tree->current_scene();
            // Returning here leaves the node with the queued call, which destroys it when it goes;
            // the pointer handed out earlier then no longer points to a node.
            if (!current) {
                engine_of(*this).log().error(
                    "weapon service: no current scene to fire a projectile in");
                return;
            }
            PlayerProjectile* p = current->add_child(std::move(*pending));
            p->set_position(pos);
            p->spawn_position = pos;
            p->velocity = velocity;
            p->set_rotation(velocity.angle());
            p->weapon_stats = std::move(numbers);
            p->set_effects(std::move(copies));
            set_hit(*p);
        },
        life_token());
    return projectile;
}

// Fires a shot that comes from no weapon on the ring. It is always deferred and carries no
// effects, and a missing sound, sound player or enemy source does not stop it.
PlayerProjectile* WeaponService::manage_special_spawn_projectile(
    const engine::Node2D& entity_from, const RangedWeaponStats& weapon_stats,
    bool auto_target_enemy, RandomEnemySource* entity_spawner_ref,
    std::optional<double> direction) {
    engine::SceneTree* tree = get_tree();
    if (!tree) return nullptr;
    const engine::Vector2 pos = entity_from.get_global_position();
    // The copy's burning is a fresh one without chance: these projectiles never burn.
    const auto numbers = std::static_pointer_cast<RangedWeaponStats>(weapon_stats.duplicate());

    const Utils* utils = utils_.get(*this);
    if (utils) {
        if (const std::string* path = utils->get_rand_element(numbers->shooting_sounds)) {
            auto* sounds = dynamic_cast<PositionalSoundPlayer*>(
                tree->service(PositionalSoundPlayer::SERVICE_NAME));
            auto sound = engine_of(*this).resources().load_as<engine::AudioStream>(*path);
            if (sounds && sound) sounds->play(sound, pos, 0.0, 0.2, false);
        }
    }

    double angle = direction
                       ? *direction
                       : engine_of(*this).rng().randf_range(-std::numbers::pi, std::numbers::pi);
    // An enemy overrides both the given direction and the random one. If there is none, or it is
    // about to be deleted, the angle chosen above stands.
    if (auto_target_enemy && entity_spawner_ref) {
        const engine::Node2D* enemy = entity_spawner_ref->get_rand_enemy(&entity_from);
        if (enemy && !enemy->is_queued_for_deletion())
            angle = pos.angle_to_point(enemy->get_global_position());
    }
    // Like a weapon's own shot, the knockback points back along the flight, so a struck unit is
    // pushed the way the projectile flies.
    const engine::Vector2 knockback_direction = -engine::Vector2::from_angle(angle);
    return spawn_projectile(angle, *numbers, pos, knockback_direction, true);
}

// Makes the explosion node now but sets it up in the queue. What is needed from `effect` is copied
// into locals first, as the reference may not last until then.
void WeaponService::explode(const ExplodingEffect& effect, engine::Vector2 pos, int64_t damage,
                            double accuracy, double crit_chance, double crit_dmg,
                            std::shared_ptr<BurningData> burning_data, bool is_healing,
                            std::vector<engine::Handle<engine::Node>> ignored_objects) {
    engine::SceneTree* tree = get_tree();
    if (!tree) return;
    std::unique_ptr<PlayerExplosion> owned = make_node<PlayerExplosion>(effect.explosion_scene);
    if (!owned) return;
    Pending<PlayerExplosion> pending =
        std::make_shared<std::unique_ptr<PlayerExplosion>>(std::move(owned));
    const double sound_db_mod = static_cast<double>(effect.sound_db_mod);
    // The amount of smoke grows with the scale: 1.5 with a base of 30 gives 45.
    const int64_t smoke =
        engine::round_to_whole(effect.scale * static_cast<double>(effect.base_smoke_amount));
    const double area = effect.scale;
    tree->deferred().push(
        [this, tree, pending, pos, sound_db_mod, damage, accuracy, crit_chance, crit_dmg,
         burning_data, is_healing, ignored_objects, smoke, area]() mutable {
            engine::Node* current = tree->current_scene();
            if (!current) {
                engine_of(*this).log().error("weapon service: no current scene to explode in");
                return;
            }
            (*pending)->set_position(pos);
            // The node has its position before it enters the tree, while damage, smoke and area
            // follow afterwards. `pending` is empty from here on, and the scene owns the
            // explosion.
            PlayerExplosion* e = current->add_child(std::move(*pending));
            e->sound_db_mod = sound_db_mod;
            e->set_damage(damage, accuracy, crit_chance, crit_dmg, std::move(burning_data),
                          is_healing, std::move(ignored_objects));
            e->set_smoke_amount(smoke);
            e->set_area(area);
        },
        life_token());
}

// ---- reading the run

int64_t WeaponService::count_weapons(std::string_view weapon_id) const {
    // Counts duplicates separately and skips empty entries. Without a run the count is 0.
    const RunData* run = run_.get(*this);
    if (!run) return 0;
    return std::count_if(run->weapons.begin(), run->weapons.end(),
                         [&](const auto& w) { return w && w->weapon_id == weapon_id; });
}

// Reads a stat through Utils, where run_stat asks RunData directly. The two are separate sources,
// so swapping one for the other can change a result.
double WeaponService::utils_stat(std::string_view stat) const {
    const Utils* utils = utils_.get(*this);
    return utils ? utils->get_stat(stat) : 0.0;
}

// The fallback of 0 is neutral in the formulas above, where a stat is either added or used as 1 +
// stat / 100.
double WeaponService::run_stat(std::string_view stat) const {
    const RunData* run = run_.get(*this);
    return run ? run->get_stat(stat) : 0.0;
}

// The pointer leads into the run's own table and is valid only as long as the run data lives, so
// it should be fetched again for each use and not stored.
const engine::Dictionary* WeaponService::effects_table() const {
    const RunData* run = run_.get(*this);
    return run ? &run->effects : nullptr;
}

}  // namespace game
