#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/weapons/weapon_stats/fielded_stats.h"

namespace game {

// The two forms of a melee attack: a stab forward, or a swing across.
enum class MeleeAttackType { THRUST = 0, SWEEP = 1 };

// The numbers of a melee weapon. The weapon node reads `attack_type` and `deal_dmg_on_return`
// from its base numbers; the effective numbers keep `attack_type` at its default and carry
// `deal_dmg_on_return` over, so that the description can name it.
class MeleeWeaponStats : public FieldedStats<MeleeWeaponStats> {
public:
    using AttackType = MeleeAttackType;

    bool deal_dmg_on_return = false;  // the hit area stays on while the weapon comes back
    AttackType attack_type = AttackType::THRUST;  // the first attack form
    bool alternate_attack_type = false;           // after each attack the form switches

    // Its own fields, in the stored form's order.
    static std::span<const RecordField<MeleeWeaponStats>> fields();

    std::string get_cooldown_text(const EffectContext& context,
                                  const WeaponStats& base_stats) const override;
    std::string get_damage_text(const EffectContext& context,
                                const WeaponStats& base_stats) const override;
    std::string get_type_text(const EffectContext& context) const override;
    std::string get_alternate_attack_type_text(const EffectContext& context) const override;
    std::string get_deal_dmg_on_return_text(const EffectContext& context) const override;
};

}  // namespace game
