#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

class WeaponScaling;

// Structures that fight for the player (mines, turrets): the effect puts itself into
// "structures", from which the spawner places `value` structures of `scene` at the wave's first
// structure tick and again every `spawn_cooldown` seconds (-1: once a wave), within reach of
// the player with `spawn_on_player`. Each structure fights with the numbers `stats` and carries
// `effects` (a turret hands them to its projectiles).
class StructureEffect : public FieldedEffect<StructureEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<StructureEffect>> fields();
    static constexpr std::string_view ID = "structure";

    int64_t spawn_cooldown = -1;
    std::string scene;                         // scene path of the structure; "" until authored
    std::shared_ptr<RangedWeaponStats> stats;  // none until authored
    std::vector<std::shared_ptr<Effect>> effects;
    bool spawn_on_player = false;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The count, the spawn cooldown, the damage of the structure's effective numbers, the icons
    // of the scaling stats.
    std::vector<std::string> get_args(const EffectContext& context) const override;
    // A structure needs its scene and numbers: one authored without either is told with a line.
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;

    // The numbers the structure fights with in the run of the moment (null without `stats`).
    std::shared_ptr<RangedWeaponStats> effective_stats(const WeaponScaling& weapons) const;
};

// A turret: a structure that shoots the nearest enemy in range, its shooting animation played at
// `shooting_animation_speed`.
class TurretEffect : public FieldedEffect<TurretEffect, StructureEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<TurretEffect>> fields();
    static constexpr std::string_view ID = "turret";

    double shooting_animation_speed = 1.0;

    std::string get_id() const override { return std::string(ID); }
    // The damage of its effective numbers, the icons of the scaling stats, the projectiles of a
    // volley, the bounces.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

// A turret whose shots deal 1 and burn: the first of its `effects` must be the BurningEffect
// whose burning they set.
class TurretFlameEffect : public DuplicableAs<TurretFlameEffect, TurretEffect> {
public:
    static constexpr std::string_view ID = "turret_flame";

    std::string get_id() const override { return std::string(ID); }
    // The burning's damage plus the scaling stats' value (rounded, at least 1), its duration,
    // the icons of the scaling stats.
    std::vector<std::string> get_args(const EffectContext& context) const override;
    // Its first effect must be a burning effect: one authored otherwise is told with a line.
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
