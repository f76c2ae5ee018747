#include "game/effects/deal_damage_effects.h"

#include "engine/math/rounding.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"
#include "game/global/shared_utilities.h"
#include "game/items/json_fields.h"

namespace game {

// ---- LuckDamageEffect

void LuckDamageEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::add_to_pair(run, pair_key(), 0, chance);
    effect_table::add_to_pair(run, pair_key(), 1, value);
}

void LuckDamageEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::add_to_pair(run, pair_key(), 0, -chance);
    effect_table::add_to_pair(run, pair_key(), 1, -value);
}

std::vector<std::string> LuckDamageEffect::get_args(const EffectContext& context) const {
    const SharedUtilities* utils = context.utils;
    const RunRules* run = context.run;
    const double stat_sum = utils ? utils->get_stat(stat) : 0.0;
    const int64_t base = engine::to_whole(static_cast<double>(value) / 100.0 * stat_sum);
    return {std::to_string(chance), std::to_string(run ? run->get_dmg(base) : base),
            utils ? utils->get_scaling_stat_text(stat) : ""};
}

engine::Dictionary LuckDamageEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("chance", chance);
    d.set("stat", stat);
    return d;
}

void LuckDamageEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("chance")) chance = v->to_int();
    if (const auto* v = saved.find("stat")) stat = v->to_string();
}

void LuckDamageEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    chance = json_fields::whole(d, "chance", 3);
    stat = json_fields::text(d, "stat");
}

void LuckDamageEffect::copy_luck_damage_fields(LuckDamageEffect& to) const {
    copy_authored_fields(to);
    to.chance = chance;
    to.stat = stat;
}

// ---- the three classes

std::shared_ptr<Effect> DealDamageWhenDeathEffect::duplicate() const {
    auto copy = std::make_shared<DealDamageWhenDeathEffect>();
    copy_luck_damage_fields(*copy);
    return copy;
}

std::shared_ptr<Effect> DealDamageWhenPickupGoldEffect::duplicate() const {
    auto copy = std::make_shared<DealDamageWhenPickupGoldEffect>();
    copy_luck_damage_fields(*copy);
    return copy;
}

std::shared_ptr<Effect> DealDamageWhenPickupGoldEffect2::duplicate() const {
    auto copy = std::make_shared<DealDamageWhenPickupGoldEffect2>();
    copy_luck_damage_fields(*copy);
    return copy;
}

}  // namespace game
