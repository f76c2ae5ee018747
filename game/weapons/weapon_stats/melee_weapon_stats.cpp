#include "game/weapons/weapon_stats/melee_weapon_stats.h"

#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/singletons/weapon_service.h"
#include "game/weapons/shooting_behaviors/shooting_data.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

std::span<const RecordField<MeleeWeaponStats>> MeleeWeaponStats::fields() {
    using S = MeleeWeaponStats;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::deal_dmg_on_return>("deal_dmg_on_return"),
        field<&S::attack_type>("attack_type"),
        field<&S::alternate_attack_type>("alternate_attack_type"),
    };
    return FIELDS;
}

std::string MeleeWeaponStats::get_cooldown_text(const Text& text,
                                                const WeaponStats& base_stats) const {
    const MeleeShootingData now(*this, ShootingData::attack_speed(*this, service<Utils>(text)));
    const MeleeShootingData base(base_stats, 0.0);
    return weapon_text::cycle(now, cooldown, base, base_stats.cooldown);
}

std::string MeleeWeaponStats::get_damage_text(const Text& text,
                                              const WeaponStats& base_stats) const {
    const WeaponService* weapons = service<WeaponService>(text);
    return get_col_a(static_cast<double>(damage), static_cast<double>(base_stats.damage)) +
           weapon_text::number(static_cast<double>(damage)) + weapon_text::CLOSE + " " +
           (weapons ? weapons->get_scaling_stats_icons(scaling_stats) : "");
}

std::string MeleeWeaponStats::get_type_text(const Text& text) const { return text.tr("MELEE"); }

std::string MeleeWeaponStats::get_alternate_attack_type_text(const Text& text) const {
    return alternate_attack_type ? text.tr("ALTERNATES_ATTACK_TYPE") : "";
}

std::string MeleeWeaponStats::get_deal_dmg_on_return_text(const Text& text) const {
    return deal_dmg_on_return ? text.tr("DEALS_DAMAGE_ON_RETURN") : "";
}

}  // namespace game
