#include "game/effects/structure_effects.h"

#include <algorithm>

#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "engine/math/rounding.h"
#include "game/effects/effect_registry.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/items/json_fields.h"
#include "game/weapons/weapon_scaling.h"

namespace game {

namespace {

constexpr std::string_view STRUCTURES = "structures";

}  // namespace

// ---- StructureEffect

void StructureEffect::apply(const EffectContext& context) {
    effect_table::push_self(*context.run, STRUCTURES, *this);
}

void StructureEffect::unapply(const EffectContext& context) {
    effect_table::erase_self(*context.run, STRUCTURES, *this);
}

std::shared_ptr<RangedWeaponStats> StructureEffect::effective_stats(
    const WeaponScaling& weapons) const {
    if (!stats) return nullptr;
    return weapons.init_ranged_stats(stats.get(), "", {}, effects, true);
}

std::vector<std::string> StructureEffect::get_args(const EffectContext& context) const {
    std::vector<std::string> args{std::to_string(value), std::to_string(spawn_cooldown)};
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return args;
    args.push_back(std::to_string(effective_stats(*weapons)->damage));
    args.push_back(weapons->get_scaling_stats_icons(stats->scaling_stats));
    return args;
}

engine::Dictionary StructureEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("spawn_cooldown", spawn_cooldown);
    d.set("scene", scene);
    if (stats) d.set("stats", stats->serialize());
    engine::Array saved_effects;
    for (const auto& effect : effects) {
        if (effect) saved_effects.emplace_back(effect->serialize());
    }
    d.set("effects", std::move(saved_effects));
    d.set("spawn_on_player", spawn_on_player);
    return d;
}

void StructureEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("spawn_cooldown")) spawn_cooldown = v->to_int();
    if (const auto* v = saved.find("scene")) scene = v->to_string();
    if (const auto* v = saved.find("stats")) {
        stats = std::make_shared<RangedWeaponStats>();
        stats->deserialize_and_merge(v->as_dict());
    }
    if (const auto* v = saved.find("effects")) {
        const EffectRegistry registry(game_effect_classes());
        effects.clear();
        for (const engine::Variant& entry : v->as_array()) {
            if (auto effect = registry.rebuild(entry.as_dict()))
                effects.push_back(std::move(effect));
        }
    }
    if (const auto* v = saved.find("spawn_on_player")) spawn_on_player = v->to_bool();
}

void StructureEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    Effect::read_json(d, loader);
    spawn_cooldown = f::whole(d, "spawn_cooldown", -1);
    scene = f::text(d, "scene");
    stats = f::resource<RangedWeaponStats>(d, "stats", loader);
    effects = f::resources<Effect>(d, "effects", loader);
    spawn_on_player = f::flag(d, "spawn_on_player");
    if (scene.empty() || !stats)
        loader.log().error(f::where(d) + ": a structure needs its scene and stats");
}

std::shared_ptr<Effect> StructureEffect::duplicate() const {
    auto copy = std::make_shared<StructureEffect>();
    copy_structure_fields(*copy);
    return copy;
}

void StructureEffect::copy_structure_fields(StructureEffect& to) const {
    copy_authored_fields(to);
    to.spawn_cooldown = spawn_cooldown;
    to.scene = scene;
    to.stats = stats;
    to.effects = effects;
    to.spawn_on_player = spawn_on_player;
}

// ---- TurretEffect

std::vector<std::string> TurretEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return {};
    const auto effective = effective_stats(*weapons);
    return {std::to_string(effective->damage),
            weapons->get_scaling_stats_icons(stats->scaling_stats),
            std::to_string(effective->nb_projectiles), std::to_string(effective->bounce)};
}

engine::Dictionary TurretEffect::serialize() const {
    engine::Dictionary d = StructureEffect::serialize();
    d.set("shooting_animation_speed", shooting_animation_speed);
    return d;
}

void TurretEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    StructureEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("shooting_animation_speed"))
        shooting_animation_speed = v->to_real();
}

void TurretEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    StructureEffect::read_json(d, loader);
    shooting_animation_speed = json_fields::real(d, "shooting_animation_speed", 1.0);
}

std::shared_ptr<Effect> TurretEffect::duplicate() const {
    auto copy = std::make_shared<TurretEffect>();
    copy_turret_fields(*copy);
    return copy;
}

void TurretEffect::copy_turret_fields(TurretEffect& to) const {
    copy_structure_fields(to);
    to.shooting_animation_speed = shooting_animation_speed;
}

// ---- TurretFlameEffect

std::vector<std::string> TurretFlameEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return {};
    const auto* burning =
        effects.empty() ? nullptr : dynamic_cast<const BurningEffect*>(effects.front().get());
    const BurningData* fire = burning ? burning->burning_data.get() : nullptr;
    const double damage =
        (fire ? fire->damage : 0.0) + weapons->get_scaling_stats_value(stats->scaling_stats);
    return {std::to_string(std::max<int64_t>(1, engine::round_to_whole(damage))),
            std::to_string(fire ? fire->duration : 0),
            weapons->get_scaling_stats_icons(stats->scaling_stats)};
}

void TurretFlameEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    TurretEffect::read_json(d, loader);
    if (effects.empty() || !dynamic_cast<const BurningEffect*>(effects.front().get())) {
        loader.log().error(json_fields::where(d) +
                           ": a flame turret's first effect must be a burning effect");
    }
}

std::shared_ptr<Effect> TurretFlameEffect::duplicate() const {
    auto copy = std::make_shared<TurretFlameEffect>();
    copy_turret_fields(*copy);
    return copy;
}

}  // namespace game
