/*
 * Lists the melee fields that the shared base copies, stores, reads and finds by name, and builds
 * the melee lines of a weapon's description. The text methods take the current numbers from this
 * object and compare cooldown and damage with `base_stats`.
 */
#include "game/weapons/weapon_stats/melee_weapon_stats.h"

#include "game/effects/text_formatter.h"
#include "game/weapons/weapon_stats/shooting_data.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

std::span<const RecordField<MeleeWeaponStats>> MeleeWeaponStats::fields() {
    using S = MeleeWeaponStats;
    // Static, because the returned span only points at the table. A field left out would keep its
    // default in a duplicate and be missing from the stored form.
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::deal_dmg_on_return>("deal_dmg_on_return"),
        field<&S::attack_type>("attack_type"),
        field<&S::alternate_attack_type>("alternate_attack_type"),
    };
    return FIELDS;
}

std::string MeleeWeaponStats::get_cooldown_text(const EffectContext& context,
                                                const WeaponStats& base_stats) const {
    const MeleeShootingData now(*this, ShootingData::attack_speed(*this, context.stats));
    // Attack speed 0 gives the unmodified cycle to compare with.
    const MeleeShootingData base(base_stats, 0.0);
    return weapon_text::cycle(now, cooldown, base, base_stats.cooldown);
}

std::string MeleeWeaponStats::get_damage_text(const EffectContext& context,
                                              const WeaponStats& base_stats) const {
    // May be null; the text then ends after the space, without icons.
    const WeaponScaling* weapons = context.weapons;
    return get_col_a(static_cast<double>(damage), static_cast<double>(base_stats.damage)) +
           weapon_text::number(static_cast<double>(damage)) + weapon_text::CLOSE + " " +
           (weapons ? weapons->get_scaling_stats_icons(scaling_stats) : "");
}

std::string MeleeWeaponStats::get_type_text(const EffectContext& context) const {
    return context.text->tr("MELEE");
}

std::string MeleeWeaponStats::get_alternate_attack_type_text(const EffectContext& context) const {
    return alternate_attack_type ? context.text->tr("ALTERNATES_ATTACK_TYPE") : "";
}

std::string MeleeWeaponStats::get_deal_dmg_on_return_text(const EffectContext& context) const {
    // `context.text` is read only when the flag is set.
    return deal_dmg_on_return ? context.text->tr("DEALS_DAMAGE_ON_RETURN") : "";
}

}  // namespace game
