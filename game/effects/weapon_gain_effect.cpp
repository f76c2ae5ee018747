#include "game/effects/weapon_gain_effect.h"

#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

std::vector<std::string> WeaponGainEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(stat)),
            text.tr(Text::upper(weapon_modified))};
}

engine::Dictionary WeaponGainEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("stat", stat);
    d.set("weapon_modified", weapon_modified);
    return d;
}

void WeaponGainEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("stat")) stat = v->to_string();
    if (const auto* v = saved.find("weapon_modified")) weapon_modified = v->to_string();
}

void WeaponGainEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    stat = json_fields::text(d, "stat");
    weapon_modified = json_fields::text(d, "weapon_modified");
}

std::shared_ptr<Effect> WeaponGainEffect::duplicate() const {
    auto copy = std::make_shared<WeaponGainEffect>();
    copy_authored_fields(*copy);
    copy->stat = stat;
    copy->weapon_modified = weapon_modified;
    return copy;
}

}  // namespace game
