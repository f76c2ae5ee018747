#include "game/effects/weapons/weapon_stack_effect.h"

#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

std::vector<std::string> WeaponStackEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(stat_displayed_name)),
            text.tr(Text::upper(weapon_stacked_name))};
}

engine::Dictionary WeaponStackEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    d.set("weapon_stacked_name", weapon_stacked_name);
    d.set("weapon_stacked_id", weapon_stacked_id);
    d.set("stat_displayed_name", stat_displayed_name);
    d.set("stat_name", stat_name);
    return d;
}

void WeaponStackEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("weapon_stacked_name")) weapon_stacked_name = v->to_string();
    if (const auto* v = saved.find("weapon_stacked_id")) weapon_stacked_id = v->to_string();
    if (const auto* v = saved.find("stat_displayed_name")) stat_displayed_name = v->to_string();
    if (const auto* v = saved.find("stat_name")) stat_name = v->to_string();
}

void WeaponStackEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    NullEffect::read_json(d, loader);
    weapon_stacked_name = f::text(d, "weapon_stacked_name");
    weapon_stacked_id = f::text(d, "weapon_stacked_id");
    stat_displayed_name = f::text(d, "stat_displayed_name", "stat_damage");
    stat_name = f::text(d, "stat_name", "damage");
}

std::shared_ptr<Effect> WeaponStackEffect::duplicate() const {
    auto copy = std::make_shared<WeaponStackEffect>();
    copy_authored_fields(*copy);
    copy->weapon_stacked_name = weapon_stacked_name;
    copy->weapon_stacked_id = weapon_stacked_id;
    copy->stat_displayed_name = stat_displayed_name;
    copy->stat_name = stat_name;
    return copy;
}

}  // namespace game
