#include "game/effects/effect_registry.h"

#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"

namespace game {

namespace {

template <class T>
EffectClass effect_class(std::string json_type) {
    return {std::move(json_type), T().get_id(), [] { return std::make_shared<T>(); }};
}

}  // namespace

std::shared_ptr<Effect> EffectRegistry::rebuild(const engine::Dictionary& saved) const {
    const std::string id = saved.get("effect_id").to_string();
    for (const EffectClass& c : classes_) {
        if (c.id != id) continue;
        auto effect = c.create();
        effect->deserialize_and_merge(saved);
        return effect;
    }
    return nullptr;
}

std::vector<EffectClass> game_effect_classes() {
    return {
        effect_class<Effect>("Effect"),
        // Weapon effects.
        effect_class<NullEffect>("NullEffect"),
        effect_class<BurningEffect>("BurningEffect"),
        effect_class<ExplodingEffect>("ExplodingEffect"),
        effect_class<GainStatEveryKilledEnemiesEffect>("GainStatEveryKilledEnemiesEffect"),
        effect_class<ProjectilesOnHitEffect>("ProjectilesOnHitEffect"),
        effect_class<SlowInZoneEffect>("SlowInZoneEffect"),
        effect_class<WeaponStackEffect>("WeaponStackEffect"),
    };
}

void register_effect_types(engine::ResourceLoader& loader) {
    for (EffectClass& c : game_effect_classes()) {
        loader.add_json_type(c.json_type, [create = c.create](const engine::Dictionary& d,
                                                              engine::ResourceLoader& l) {
            std::shared_ptr<Effect> effect = create();
            effect->read_json(d, l);
            return effect;
        });
    }
}

}  // namespace game
