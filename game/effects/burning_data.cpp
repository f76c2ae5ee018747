#include "game/effects/burning_data.h"

#include "game/items/json_fields.h"

namespace game {

void BurningData::merge(const BurningData& other) {
    chance += other.chance;
    damage += other.damage;
    duration += other.duration;
    spread += other.spread;
}

void BurningData::remove(const BurningData& other) {
    chance -= other.chance;
    damage -= other.damage;
    duration -= other.duration;
    spread -= other.spread;
}

std::shared_ptr<BurningData> BurningData::duplicate() const {
    return std::make_shared<BurningData>(chance, damage, duration, spread, type);
}

engine::Dictionary BurningData::serialize() const {
    return {{"chance", chance},
            {"damage", damage},
            {"duration", duration},
            {"spread", spread},
            {"type", static_cast<int64_t>(type)}};
}

void BurningData::deserialize_and_merge(const engine::Dictionary& saved) {
    if (const auto* v = saved.find("chance")) chance = v->to_real();
    if (const auto* v = saved.find("damage")) damage = v->to_real();
    if (const auto* v = saved.find("duration")) duration = v->to_int();
    if (const auto* v = saved.find("spread")) spread = v->to_int();
    if (const auto* v = saved.find("type")) type = static_cast<BurningType>(v->to_int());
}

void BurningData::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    chance = f::real(d, "chance");
    damage = f::real(d, "damage");
    duration = f::whole(d, "duration");
    spread = f::whole(d, "spread");
    type = f::enumerated(d, "burning_type", BurningType::ELEMENTAL);  // "type" names the class
}

}  // namespace game
