#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effects_table.h"
#include "game/effects/fielded_effect.h"

namespace game {

// What the luck damage effects share: `chance` percent of the time a random enemy takes damage
// of `value` percent of the stat the readers scale it with (the luck). Both add to a pair of
// running sums of the effects table: the chance, and the percent.
class LuckDamageEffect : public EffectFields<LuckDamageEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<LuckDamageEffect>> fields();

    int64_t chance = 3;
    std::string stat;  // names the stat in the text only: the content gives "stat_luck"

    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The chance, the damage of value percent of the stat's sum, the stat's icon.
    std::vector<std::string> get_args(const EffectContext& context) const override;

protected:
    // The pair of running sums.
    virtual PairRule pair() const = 0;
};

// On every enemy death.
class DealDamageWhenDeathEffect : public DuplicableAs<DealDamageWhenDeathEffect, LuckDamageEffect> {
public:
    static constexpr std::string_view ID = "deal_damage_when_death";

    std::string get_id() const override { return std::string(ID); }

protected:
    PairRule pair() const override { return rules::DMG_WHEN_DEATH_FROM_LUCK; }
};

// On every material picked up.
class DealDamageWhenPickupGoldEffect
    : public DuplicableAs<DealDamageWhenPickupGoldEffect, LuckDamageEffect> {
public:
    static constexpr std::string_view ID = "deal_damage_when_pickup_gold";

    std::string get_id() const override { return std::string(ID); }

protected:
    PairRule pair() const override { return rules::DMG_WHEN_PICKUP_GOLD_FROM_LUCK; }
};

// The same as its parent, under its own content type; it is saved and rebuilt as its parent.
class DealDamageWhenPickupGoldEffect2
    : public DuplicableAs<DealDamageWhenPickupGoldEffect2, DealDamageWhenPickupGoldEffect> {};

}  // namespace game
