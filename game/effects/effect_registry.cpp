/*
 * Lists the effect classes and creates effects from them along two paths. Content loading picks a
 * class by its JSON type name and reads the authored fields; rebuilding a saved effect picks it by
 * effect id and restores the stored fields. Both start from a default-constructed object and fill
 * it through a virtual call. JSON type names differ throughout the list, but ids may repeat, so
 * the order of the list matters for the second path.
 */
#include "game/effects/effect_registry.h"

#include "game/effects/burn_chance_effect.h"
#include "game/effects/class_bonus_effects.h"
#include "game/effects/convert_stat_effect.h"
#include "game/effects/deal_damage_effects.h"
#include "game/effects/gain_stat_for_every_stat_effect.h"
#include "game/effects/healing_effect.h"
#include "game/effects/hp_cap_effect.h"
#include "game/effects/item_exploding_effect.h"
#include "game/effects/pacifist_effect.h"
#include "game/effects/projectile_effect.h"
#include "game/effects/remove_speed_effect.h"
#include "game/effects/replace_effects.h"
#include "game/effects/starting_item_effect.h"
#include "game/effects/stat_effect.h"
#include "game/effects/stat_gains_modification_effect.h"
#include "game/effects/structure_effects.h"
#include "game/effects/weapon_bonus_effect.h"
#include "game/effects/weapon_gain_effect.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"

namespace game {

namespace {

// The id is asked of a temporary instance, because get_id is virtual and a class may inherit it. T
// therefore needs a default constructor that works without a run or a loader. The factory captures
// nothing, so it can be copied and kept freely.
template <class T>
EffectClass effect_class(std::string json_type) {
    return {std::move(json_type), T().get_id(), [] { return std::make_shared<T>(); }};
}

}  // namespace

// Makes a new object on each call, so the result is not shared with the holder of the saved one.
// Fields that the stored form leaves out keep their defaults. Null means that no class has the
// saved id, and the caller has to check for it.
std::shared_ptr<Effect> EffectRegistry::rebuild(const engine::Dictionary& saved) const {
    const std::string id = saved.get("effect_id").to_string();
    for (const EffectClass& c : classes_) {
        // The first class with the id wins. DealDamageWhenPickupGoldEffect2 inherits the id
        // "deal_damage_when_pickup_gold", so with the parent listed before it, a saved effect of
        // either class matches the parent.
        if (c.id != id) continue;
        auto effect = c.create();
        effect->deserialize_and_merge(saved);
        return effect;
    }
    return nullptr;
}

// Builds a fresh list on each call, constructing every class once to learn its id. A new effect
// class has to be added here for register_effect_types to make it loadable from content, and a
// class with an inherited id must not come before its parent.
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
        // Special effects. A class that shares its parent's id comes right after the parent,
        // so that a saved effect of that id comes back as the parent.
        effect_class<ProjectileEffect>("ProjectileEffect"),
        effect_class<AlienEyesEffect>("AlienEyesEffect"),
        effect_class<BurnChanceEffect>("BurnChanceEffect"),
        effect_class<ClassBonusEffect>("ClassBonusEffect"),
        effect_class<ClassDamageEffect>("ClassDamageEffect"),
        effect_class<ConvertStatEffect>("ConvertStatEffect"),
        effect_class<DealDamageWhenDeathEffect>("DealDamageWhenDeathEffect"),
        effect_class<DealDamageWhenPickupGoldEffect>("DealDamageWhenPickupGoldEffect"),
        effect_class<DealDamageWhenPickupGoldEffect2>("DealDamageWhenPickupGoldEffect2"),
        effect_class<GainStatForEveryStatEffect>("GainStatForEveryStatEffect"),
        effect_class<HealingEffect>("HealingEffect"),
        effect_class<HpCapEffect>("HpCapEffect"),
        effect_class<ItemExplodingEffect>("ItemExplodingEffect"),
        effect_class<PacifistEffect>("PacifistEffect"),
        effect_class<RemoveSpeedEffect>("RemoveSpeedEffect"),
        effect_class<ReplaceEffect>("ReplaceEffect"),
        effect_class<TierEffect>("TierEffect"),
        effect_class<StartingItemEffect>("StartingItemEffect"),
        effect_class<StatEffect>("StatEffect"),
        effect_class<StatGainsModificationEffect>("StatGainsModificationEffect"),
        effect_class<StructureEffect>("StructureEffect"),
        effect_class<TurretEffect>("TurretEffect"),
        effect_class<TurretFlameEffect>("TurretFlameEffect"),
        effect_class<WeaponBonusEffect>("WeaponBonusEffect"),
        effect_class<WeaponGainEffect>("WeaponGainEffect"),
    };
}

void register_effect_types(engine::ResourceLoader& loader) {
    for (EffectClass& c : game_effect_classes()) {
        // The factory is captured by value: the list is a temporary that dies with the loop, while
        // the loader may call the lambda later, so a reference to `c` would dangle.
        loader.add_json_type(c.json_type, [create = c.create](const engine::Dictionary& d,
                                                              engine::ResourceLoader& l) {
            // Held as the base type, so one lambda body serves the whole list; read_json is
            // virtual and still reads the fields of the class created.
            std::shared_ptr<Effect> effect = create();
            effect->read_json(d, l);
            return effect;
        });
    }
}

}  // namespace game
