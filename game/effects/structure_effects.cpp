/*
 * Puts structure effects into the run's effects table and takes them out, and gives the texts of
 * structures and turrets their arguments. The stored form is described by static field tables; the
 * row for the nested effects is written out by hand, because its elements are of differing
 * classes. apply and unapply name the same table key, so they work as a pair. The turret kinds
 * keep the base's stats and scaling path and replace the argument lists, and the shown numbers are
 * worked out at each call, not kept.
 */
#include "game/effects/structure_effects.h"

#include <algorithm>

#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "engine/math/rounding.h"
#include "game/data/json_fields.h"
#include "game/effects/effect_registry.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

namespace {

constexpr std::string_view STRUCTURES = rules::STRUCTURES.key;

using S = StructureEffect;

// "effects": each effect in its own stored form (a missing one is left out), rebuilt one by one
// through the effect classes (one whose id no class answers is dropped); authored as paths or
// inline objects, and shared by a duplicate.
constexpr RecordField<S> effects_field() {
    RecordField<S> f;
    f.key = "effects";
    f.write = [](const S& r, engine::Dictionary& out, std::string_view k) {
        engine::Array saved;
        for (const auto& effect : r.effects) {
            // A null pointer is skipped, so the saved array can be shorter than the list: with the
            // second of three null, two are saved and the third becomes the second.
            if (effect) saved.emplace_back(effect->serialize());
        }
        out.set(k, std::move(saved));
    };
    f.take = [](S& r, const engine::Variant& v) {
        const EffectRegistry registry(game_effect_classes());
        // Cleared first, so that taking a stored form replaces the list instead of adding to it.
        // The stored order is kept, which matters to the flame turret, as it reads only the front.
        r.effects.clear();
        for (const engine::Variant& entry : v.as_array()) {
            if (auto effect = registry.rebuild(entry.as_dict()))
                r.effects.push_back(std::move(effect));
        }
    };
    f.read = [](S& r, const S&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader& loader) {
        r.effects = json_fields::resources<Effect>(d, k, loader);
    };
    // Copies the pointers, not the effects: a change made to an effect through one list shows in
    // the other.
    f.copy = [](const S& from, S& to) { to.effects = from.effects; };
    return f;
}

}  // namespace

// ---- StructureEffect

std::span<const RecordField<S>> StructureEffect::fields() {
    // A structure's numbers come back as new ranged numbers; without numbers the stored form has
    // no "stats".
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::spawn_cooldown>("spawn_cooldown"),
        field<&S::scene>("scene"),
        record_field<&S::stats>("stats"),
        effects_field(),
        field<&S::spawn_on_player>("spawn_on_player"),
    };
    return FIELDS;
}

// The context must carry a run, which is dereferenced untested here and in unapply; the weapon
// service may be null in get_args.
void StructureEffect::apply(const EffectContext& context) {
    effect_table::push_self(*context.run, STRUCTURES, *this);
}

void StructureEffect::unapply(const EffectContext& context) {
    effect_table::erase_self(*context.run, STRUCTURES, *this);
}

std::shared_ptr<RangedWeaponStats> StructureEffect::effective_stats(
    const WeaponScaling& weapons) const {
    // Null tells the caller that there is nothing to scale. The get_args methods dereference the
    // result, so they test `stats` before they call.
    if (!stats) return nullptr;
    return weapons.init_ranged_stats(stats.get(), "", {}, effects, true);
}

std::vector<std::string> StructureEffect::get_args(const EffectContext& context) const {
    // The first two arguments are given in every case, the other two only with both a weapon
    // service and stats, so the list has two or four entries. The default cooldown appears as
    // "-1".
    std::vector<std::string> args{std::to_string(value), std::to_string(spawn_cooldown)};
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return args;
    args.push_back(std::to_string(effective_stats(*weapons)->damage));
    // The icons come from the authored scaling stats, while the damage comes from the effective
    // numbers.
    args.push_back(weapons->get_scaling_stats_icons(stats->scaling_stats));
    return args;
}

void StructureEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    EffectFields::read_json(d, loader);
    // Tested after the fields are read. Nothing here discards the effect, so the other methods
    // still have to cope with null `stats`.
    if (scene.empty() || !stats)
        loader.log().error(json_fields::where(d) + ": a structure needs its scene and stats");
}

// ---- TurretEffect

std::span<const RecordField<TurretEffect>> TurretEffect::fields() {
    using T = TurretEffect;
    static constexpr RecordField<T> FIELDS[] = {
        field<&T::shooting_animation_speed>("shooting_animation_speed"),
    };
    return FIELDS;
}

std::vector<std::string> TurretEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    // Unlike the base, this gives no arguments at all without numbers, so a text's placeholders
    // stay unfilled.
    if (!weapons || !stats) return {};
    const auto effective = effective_stats(*weapons);
    return {std::to_string(effective->damage),
            weapons->get_scaling_stats_icons(stats->scaling_stats),
            std::to_string(effective->nb_projectiles), std::to_string(effective->bounce)};
}

// ---- TurretFlameEffect

std::vector<std::string> TurretFlameEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return {};
    // Only the front counts. An empty list, a null front or an effect of another class all leave
    // this null, and the damage then rests on the scaling value alone, with a duration of 0.
    const auto* burning =
        effects.empty() ? nullptr : dynamic_cast<const BurningEffect*>(effects.front().get());
    const BurningData* fire = burning ? burning->burning_data.get() : nullptr;
    const double damage =
        (fire ? fire->damage : 0.0) + weapons->get_scaling_stats_value(stats->scaling_stats);
    // A burning damage of 3 and a scaling value of 1.4 make 4.4, shown as 4; a sum of 0.2 or below
    // zero is raised to 1.
    return {std::to_string(std::max<int64_t>(1, engine::round_to_whole(damage))),
            std::to_string(fire ? fire->duration : 0),
            weapons->get_scaling_stats_icons(stats->scaling_stats)};
}

void TurretFlameEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    TurretEffect::read_json(d, loader);
    // The list must have been read before this test. A null front fails the cast too, so it is
    // told as well.
    if (effects.empty() || !dynamic_cast<const BurningEffect*>(effects.front().get())) {
        loader.log().error(json_fields::where(d) +
                           ": a flame turret's first effect must be a burning effect");
    }
}

}  // namespace game
