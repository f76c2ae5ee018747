#include "game/weapons/weapon_stats/melee_weapon_stats.h"

#include "game/items/json_fields.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/singletons/weapon_service.h"
#include "game/weapons/shooting_behaviors/shooting_data.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

std::shared_ptr<WeaponStats> MeleeWeaponStats::duplicate() const {
    auto copy = std::make_shared<MeleeWeaponStats>();
    copy_authored_fields(*copy);
    copy->deal_dmg_on_return = deal_dmg_on_return;
    copy->attack_type = attack_type;
    copy->alternate_attack_type = alternate_attack_type;
    return copy;
}

std::string MeleeWeaponStats::get_cooldown_text(const Text& text,
                                                const WeaponStats& base_stats) const {
    const MeleeShootingData now(*this, ShootingData::attack_speed(*this, service<Utils>(text)));
    const MeleeShootingData base(base_stats, 0.0);
    return weapon_text::cycle(now, cooldown, base, base_stats.cooldown);
}

std::string MeleeWeaponStats::get_damage_text(const Text& text,
                                              const WeaponStats& base_stats) const {
    const WeaponService* weapons = service<WeaponService>(text);
    return get_col_a(static_cast<double>(damage), static_cast<double>(base_stats.damage)) +
           weapon_text::number(static_cast<double>(damage)) + weapon_text::CLOSE + " " +
           (weapons ? weapons->get_scaling_stats_icons(scaling_stats) : "");
}

std::string MeleeWeaponStats::get_type_text(const Text& text) const { return text.tr("MELEE"); }

std::string MeleeWeaponStats::get_alternate_attack_type_text(const Text& text) const {
    return alternate_attack_type ? text.tr("ALTERNATES_ATTACK_TYPE") : "";
}

std::string MeleeWeaponStats::get_deal_dmg_on_return_text(const Text& text) const {
    return deal_dmg_on_return ? text.tr("DEALS_DAMAGE_ON_RETURN") : "";
}

engine::Dictionary MeleeWeaponStats::serialize() const {
    engine::Dictionary d = WeaponStats::serialize();
    d.set("deal_dmg_on_return", deal_dmg_on_return);
    d.set("attack_type", static_cast<int64_t>(attack_type));
    d.set("alternate_attack_type", alternate_attack_type);
    return d;
}

void MeleeWeaponStats::deserialize_and_merge(const engine::Dictionary& saved) {
    WeaponStats::deserialize_and_merge(saved);
    if (const auto* v = saved.find("deal_dmg_on_return")) deal_dmg_on_return = v->to_bool();
    if (const auto* v = saved.find("attack_type"))
        attack_type = static_cast<AttackType>(v->to_int());
    if (const auto* v = saved.find("alternate_attack_type")) alternate_attack_type = v->to_bool();
}

void MeleeWeaponStats::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    WeaponStats::read_json(d, loader);
    deal_dmg_on_return = f::flag(d, "deal_dmg_on_return");
    attack_type = f::enumerated(d, "attack_type", AttackType::THRUST);
    alternate_attack_type = f::flag(d, "alternate_attack_type");
}

}  // namespace game
