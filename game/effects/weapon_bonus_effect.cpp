#include "game/effects/weapon_bonus_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

engine::Variant WeaponBonusEffect::entry() const {
    return engine::Array{weapon_id, stat_name, value};
}

void WeaponBonusEffect::apply(RunData& run) { effect_table::push(run, "weapon_bonus", entry()); }

void WeaponBonusEffect::unapply(RunData& run) { effect_table::erase(run, "weapon_bonus", entry()); }

std::vector<std::string> WeaponBonusEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(stat_displayed_name)),
            text.tr(Text::upper(weapon_name))};
}

engine::Dictionary WeaponBonusEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("weapon_name", weapon_name);
    d.set("weapon_id", weapon_id);
    d.set("stat_displayed_name", stat_displayed_name);
    d.set("stat_name", stat_name);
    return d;
}

void WeaponBonusEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("weapon_name")) weapon_name = v->to_string();
    if (const auto* v = saved.find("weapon_id")) weapon_id = v->to_string();
    if (const auto* v = saved.find("stat_displayed_name")) stat_displayed_name = v->to_string();
    if (const auto* v = saved.find("stat_name")) stat_name = v->to_string();
}

void WeaponBonusEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    Effect::read_json(d, loader);
    weapon_name = f::text(d, "weapon_name");
    weapon_id = f::text(d, "weapon_id");
    stat_displayed_name = f::text(d, "stat_displayed_name", "stat_damage");
    stat_name = f::text(d, "stat_name", "damage");
}

std::shared_ptr<Effect> WeaponBonusEffect::duplicate() const {
    auto copy = std::make_shared<WeaponBonusEffect>();
    copy_authored_fields(*copy);
    copy->weapon_name = weapon_name;
    copy->weapon_id = weapon_id;
    copy->stat_displayed_name = stat_displayed_name;
    copy->stat_name = stat_name;
    return copy;
}

}  // namespace game
