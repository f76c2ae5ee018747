#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect.h"

namespace game {

// What the luck damage effects share: `chance` percent of the time a random enemy takes damage
// of `value` percent of the stat the readers scale it with (the luck). Both add to a pair of
// running sums of the effects table: the chance, and the percent.
class LuckDamageEffect : public Effect {
public:
    int64_t chance = 3;
    std::string stat;  // names the stat in the text only: the content gives "stat_luck"

    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The chance, the damage of value percent of the stat's sum, the stat's icon.
    std::vector<std::string> get_args(const EffectContext& context) const override;
    engine::Dictionary serialize() const override;
    void deserialize_and_merge(const engine::Dictionary& saved) override;
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;

protected:
    // The pair of running sums.
    virtual std::string_view pair_key() const = 0;
    void copy_luck_damage_fields(LuckDamageEffect& to) const;
};

// On every enemy death.
class DealDamageWhenDeathEffect : public LuckDamageEffect {
public:
    static constexpr std::string_view ID = "deal_damage_when_death";

    std::string get_id() const override { return std::string(ID); }
    std::shared_ptr<Effect> duplicate() const override;

protected:
    std::string_view pair_key() const override { return "dmg_when_death_from_luck"; }
};

// On every material picked up.
class DealDamageWhenPickupGoldEffect : public LuckDamageEffect {
public:
    static constexpr std::string_view ID = "deal_damage_when_pickup_gold";

    std::string get_id() const override { return std::string(ID); }
    std::shared_ptr<Effect> duplicate() const override;

protected:
    std::string_view pair_key() const override { return "dmg_when_pickup_gold_from_luck"; }
};

// The same as its parent, under its own content type; it is saved and rebuilt as its parent.
class DealDamageWhenPickupGoldEffect2 : public DealDamageWhenPickupGoldEffect {
public:
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
