#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// An explosion that an item sets off: the effect puts itself into the list at `key`
// ("explode_on_hit": when the player is hurt; "explode_on_death": when an enemy dies), where
// its chance, its explosion and the numbers `stats` are read.
class ItemExplodingEffect : public FieldedEffect<ItemExplodingEffect, ExplodingEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<ItemExplodingEffect>> fields();
    static constexpr std::string_view ID = "item_exploding";

    std::shared_ptr<RangedWeaponStats> stats;  // none until authored

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The chance in percent, the effective damage of `stats` as an exploding attack, the icons of
    // their scaling stats (the chance alone without numbers).
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
