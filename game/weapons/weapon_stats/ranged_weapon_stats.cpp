/*
 * Lists the ranged fields that the shared base copies, stores, reads and finds by name, and builds
 * the ranged lines of a weapon's description. Bounce and piercing share one line builder, which
 * sets the current count and damage loss against the base ones. Both lines are empty when their
 * count is not positive.
 */
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

#include "game/effects/text_formatter.h"
#include "game/weapons/weapon_stats/shooting_data.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

namespace {

// The numbers to compare with: the base when they are ranged numbers, else these themselves.
const RangedWeaponStats& ranged_base(const RangedWeaponStats& self, const WeaponStats& base_stats) {
    // The pointer form of the cast gives null for other kinds of numbers instead of throwing. The
    // caller then compares these numbers with themselves, so no difference shows.
    const auto* base = dynamic_cast<const RangedWeaponStats*>(&base_stats);
    return base ? *base : self;
}

// "BOUNCE" or "PIERCING": the count and the damage lost at each, in percent, both coloured.
std::string count_line(const TextFormatter& text, std::string_view label_key, int64_t count,
                       int64_t base_count, double reduction, double base_reduction) {
    const std::string coloured_count =
        WeaponStats::get_col_a(static_cast<double>(count), static_cast<double>(base_count)) +
        weapon_text::number(static_cast<double>(count)) + weapon_text::CLOSE;
    // Negated because a smaller loss is the better one: 0.25 against a base of 0.5 compares as
    // -0.25 with -0.5, the larger number. The shown percentage is rounded, since 0.29 * 100 comes
    // out just below 29 in floating point.
    const std::string coloured_reduction =
        WeaponStats::get_col_a(-reduction, -base_reduction) +
        weapon_text::number(engine::round_half_away(reduction * 100.0)) + weapon_text::CLOSE;
    // One format serves both lines; only the label tells bounce from piercing.
    return text.text("PIERCING_FORMATTED",
                     {weapon_text::label(text, label_key), coloured_count, coloured_reduction});
}

}  // namespace

std::span<const RecordField<RangedWeaponStats>> RangedWeaponStats::fields() {
    using S = RangedWeaponStats;
    // Static, so that the span stays valid after the return. A new field needs its entry here, or
    // duplicates lose its value.
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::nb_projectiles>("nb_projectiles"),
        field<&S::projectile_spread>("projectile_spread"),
        field<&S::piercing>("piercing"),
        field<&S::piercing_dmg_reduction>("piercing_dmg_reduction"),
        field<&S::bounce>("bounce"),
        field<&S::bounce_dmg_reduction>("bounce_dmg_reduction"),
        field<&S::projectile_speed>("projectile_speed"),
        field<&S::increase_projectile_speed_with_range>("increase_projectile_speed_with_range"),
        text_when_set_field<&S::projectile_scene>("projectile_scene"),
    };
    return FIELDS;
}

std::string RangedWeaponStats::get_cooldown_text(const EffectContext& context,
                                                 const WeaponStats& base_stats) const {
    const RangedShootingData now(*this, ShootingData::attack_speed(*this, context.stats));
    // The base side gets attack speed 0, so the comparison also shows what the current stats
    // change.
    const RangedShootingData base(base_stats, 0.0);
    return weapon_text::cycle(now, cooldown, base, base_stats.cooldown);
}

std::string RangedWeaponStats::get_damage_text(const EffectContext& context,
                                               const WeaponStats& base_stats) const {
    const WeaponScaling* weapons = context.weapons;
    std::string out =
        get_col_a(static_cast<double>(damage), static_cast<double>(base_stats.damage)) +
        weapon_text::number(static_cast<double>(damage)) + weapon_text::CLOSE;
    // Added after the colour is closed, so the colour reflects damage alone. Three projectiles add
    // "x3"; a single one adds nothing.
    if (nb_projectiles != 1) out += "x" + weapon_text::number(static_cast<double>(nb_projectiles));
    return out + " " + (weapons ? weapons->get_scaling_stats_icons(scaling_stats) : "");
}

std::string RangedWeaponStats::get_bouncing_text(const EffectContext& context,
                                                 const WeaponStats& base_stats) const {
    // Returns before `context.text` is dereferenced, so the text formatter is needed only for a
    // weapon that bounces.
    if (bounce <= 0) return "";
    const RangedWeaponStats& base = ranged_base(*this, base_stats);
    return count_line(*context.text, "BOUNCE", bounce, base.bounce, bounce_dmg_reduction,
                      base.bounce_dmg_reduction);
}

std::string RangedWeaponStats::get_piercing_text(const EffectContext& context,
                                                 const WeaponStats& base_stats) const {
    if (piercing <= 0) return "";
    const RangedWeaponStats& base = ranged_base(*this, base_stats);
    return count_line(*context.text, "PIERCING", piercing, base.piercing, piercing_dmg_reduction,
                      base.piercing_dmg_reduction);
}

std::string RangedWeaponStats::get_type_text(const EffectContext& context) const {
    return context.text->tr("RANGED");
}

}  // namespace game
