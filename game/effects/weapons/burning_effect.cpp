#include "game/effects/weapons/burning_effect.h"

#include "engine/core/number_format.h"
#include "game/global/shared_utilities.h"
#include "game/items/json_fields.h"
#include "game/weapons/weapon_scaling.h"

namespace game {

std::shared_ptr<BurningData> BurningEffect::weapon_burning() const {
    if (!burning_data) return std::make_shared<BurningData>();
    return std::make_shared<BurningData>(burning_data->chance, burning_data->damage,
                                         burning_data->duration, 0, BurningType::ELEMENTAL);
}

std::vector<std::string> BurningEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    const SharedUtilities* utils = context.utils;
    const std::shared_ptr<BurningData> own = weapon_burning();
    const std::shared_ptr<BurningData> effective =
        weapons ? weapons->init_burning_data(own.get()) : own;
    return {engine::format_number(effective->damage), std::to_string(effective->duration),
            utils ? utils->get_scaling_stat_text("stat_elemental_damage") : ""};
}

engine::Dictionary BurningEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    if (burning_data) d.set("burning_data", burning_data->serialize());
    return d;
}

void BurningEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("burning_data")) {
        burning_data = std::make_shared<BurningData>();
        burning_data->deserialize_and_merge(v->as_dict());
    }
}

void BurningEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    NullEffect::read_json(d, loader);
    burning_data = json_fields::resource<BurningData>(d, "burning_data", loader);
}

std::shared_ptr<Effect> BurningEffect::duplicate() const {
    auto copy = std::make_shared<BurningEffect>();
    copy_authored_fields(*copy);
    copy->burning_data = burning_data;
    return copy;
}

}  // namespace game
