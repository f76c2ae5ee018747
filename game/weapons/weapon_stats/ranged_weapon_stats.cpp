#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

#include "game/items/json_fields.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/singletons/weapon_service.h"
#include "game/weapons/shooting_behaviors/shooting_data.h"
#include "game/weapons/weapon_stats/number_fields.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

namespace {

constexpr NumberField<RangedWeaponStats> NUMBER_FIELDS[] = {
    {"nb_projectiles", &RangedWeaponStats::nb_projectiles},
    {"projectile_spread", nullptr, &RangedWeaponStats::projectile_spread},
    {"piercing", &RangedWeaponStats::piercing},
    {"piercing_dmg_reduction", nullptr, &RangedWeaponStats::piercing_dmg_reduction},
    {"bounce", &RangedWeaponStats::bounce},
    {"bounce_dmg_reduction", nullptr, &RangedWeaponStats::bounce_dmg_reduction},
    {"projectile_speed", &RangedWeaponStats::projectile_speed},
};

// The numbers to compare with: the base when they are ranged numbers, else these themselves.
const RangedWeaponStats& ranged_base(const RangedWeaponStats& self, const WeaponStats& base_stats) {
    const auto* base = dynamic_cast<const RangedWeaponStats*>(&base_stats);
    return base ? *base : self;
}

// "BOUNCE" or "PIERCING": the count and the damage lost at each, in percent, both coloured.
std::string count_line(const Text& text, std::string_view label_key, int64_t count,
                       int64_t base_count, double reduction, double base_reduction) {
    const std::string coloured_count =
        WeaponStats::get_col_a(static_cast<double>(count), static_cast<double>(base_count)) +
        weapon_text::number(static_cast<double>(count)) + weapon_text::CLOSE;
    const std::string coloured_reduction =
        WeaponStats::get_col_a(-reduction, -base_reduction) +
        weapon_text::number(engine::round_half_away(reduction * 100.0)) + weapon_text::CLOSE;
    return text.text("PIERCING_FORMATTED",
                     {weapon_text::label(text, label_key), coloured_count, coloured_reduction});
}

}  // namespace

std::shared_ptr<WeaponStats> RangedWeaponStats::duplicate() const {
    auto copy = std::make_shared<RangedWeaponStats>();
    copy_authored_fields(*copy);
    copy_ranged_fields(*copy);
    return copy;
}

void RangedWeaponStats::copy_ranged_fields(RangedWeaponStats& to) const {
    to.nb_projectiles = nb_projectiles;
    to.projectile_spread = projectile_spread;
    to.piercing = piercing;
    to.piercing_dmg_reduction = piercing_dmg_reduction;
    to.bounce = bounce;
    to.bounce_dmg_reduction = bounce_dmg_reduction;
    to.projectile_speed = projectile_speed;
    to.increase_projectile_speed_with_range = increase_projectile_speed_with_range;
    to.projectile_scene = projectile_scene;
}

std::optional<double> RangedWeaponStats::get_number(std::string_view field) const {
    if (auto v = read_number_field(*this, NUMBER_FIELDS, field)) return v;
    return WeaponStats::get_number(field);
}

bool RangedWeaponStats::set_number(std::string_view field, double value) {
    return write_number_field(*this, NUMBER_FIELDS, field, value) ||
           WeaponStats::set_number(field, value);
}

std::string RangedWeaponStats::get_cooldown_text(const Text& text,
                                                 const WeaponStats& base_stats) const {
    const RangedShootingData now(*this, ShootingData::attack_speed(*this, service<Utils>(text)));
    const RangedShootingData base(base_stats, 0.0);
    return weapon_text::cycle(now, cooldown, base, base_stats.cooldown);
}

std::string RangedWeaponStats::get_damage_text(const Text& text,
                                               const WeaponStats& base_stats) const {
    const WeaponService* weapons = service<WeaponService>(text);
    std::string out =
        get_col_a(static_cast<double>(damage), static_cast<double>(base_stats.damage)) +
        weapon_text::number(static_cast<double>(damage)) + weapon_text::CLOSE;
    if (nb_projectiles != 1) out += "x" + weapon_text::number(static_cast<double>(nb_projectiles));
    return out + " " + (weapons ? weapons->get_scaling_stats_icons(scaling_stats) : "");
}

std::string RangedWeaponStats::get_bouncing_text(const Text& text,
                                                 const WeaponStats& base_stats) const {
    if (bounce <= 0) return "";
    const RangedWeaponStats& base = ranged_base(*this, base_stats);
    return count_line(text, "BOUNCE", bounce, base.bounce, bounce_dmg_reduction,
                      base.bounce_dmg_reduction);
}

std::string RangedWeaponStats::get_piercing_text(const Text& text,
                                                 const WeaponStats& base_stats) const {
    if (piercing <= 0) return "";
    const RangedWeaponStats& base = ranged_base(*this, base_stats);
    return count_line(text, "PIERCING", piercing, base.piercing, piercing_dmg_reduction,
                      base.piercing_dmg_reduction);
}

std::string RangedWeaponStats::get_type_text(const Text& text) const { return text.tr("RANGED"); }

engine::Dictionary RangedWeaponStats::serialize() const {
    engine::Dictionary d = WeaponStats::serialize();
    d.set("nb_projectiles", nb_projectiles);
    d.set("projectile_spread", projectile_spread);
    d.set("piercing", piercing);
    d.set("piercing_dmg_reduction", piercing_dmg_reduction);
    d.set("bounce", bounce);
    d.set("bounce_dmg_reduction", bounce_dmg_reduction);
    d.set("projectile_speed", projectile_speed);
    d.set("increase_projectile_speed_with_range", increase_projectile_speed_with_range);
    if (!projectile_scene.empty()) d.set("projectile_scene", projectile_scene);
    return d;
}

void RangedWeaponStats::deserialize_and_merge(const engine::Dictionary& saved) {
    WeaponStats::deserialize_and_merge(saved);
    for (const auto& f : NUMBER_FIELDS) {
        if (const auto* v = saved.find(f.name)) set_number(f.name, v->to_real());
    }
    if (const auto* v = saved.find("increase_projectile_speed_with_range")) {
        increase_projectile_speed_with_range = v->to_bool();
    }
    if (const auto* v = saved.find("projectile_scene")) projectile_scene = v->to_string();
}

void RangedWeaponStats::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    WeaponStats::read_json(d, loader);
    for (const auto& field : NUMBER_FIELDS) {
        if (const auto* v = d.find(field.name); v && v->is_number())
            set_number(field.name, v->to_real());
    }
    increase_projectile_speed_with_range = f::flag(d, "increase_projectile_speed_with_range");
    projectile_scene = f::text(d, "projectile_scene");
}

}  // namespace game
