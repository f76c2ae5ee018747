#include "game/weapons/weapon_stats/weapon_stats.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/items/json_fields.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_stats/number_fields.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

namespace {

constexpr NumberField<WeaponStats> NUMBER_FIELDS[] = {
    {"cooldown", &WeaponStats::cooldown},
    {"damage", &WeaponStats::damage},
    {"accuracy", nullptr, &WeaponStats::accuracy},
    {"crit_chance", nullptr, &WeaponStats::crit_chance},
    {"crit_damage", nullptr, &WeaponStats::crit_damage},
    {"min_range", &WeaponStats::min_range},
    {"max_range", &WeaponStats::max_range},
    {"knockback", &WeaponStats::knockback},
    {"effect_scale", nullptr, &WeaponStats::effect_scale},
    {"lifesteal", nullptr, &WeaponStats::lifesteal},
    {"sound_db_mod", &WeaponStats::sound_db_mod},
    {"recoil", &WeaponStats::recoil},
    {"recoil_duration", nullptr, &WeaponStats::recoil_duration},
    {"attack_speed_mod", nullptr, &WeaponStats::attack_speed_mod},
};

engine::Array scaling_stats_array(const ScalingStats& pairs) {
    engine::Array out;
    for (const auto& [stat, factor] : pairs) out.push_back(engine::Array{stat, factor});
    return out;
}

ScalingStats scaling_stats_of(const engine::Variant& list) {
    ScalingStats out;
    for (const engine::Variant& pair : list.as_array()) {
        out.emplace_back(pair.at(0).to_string(), pair.at(1).to_real());
    }
    return out;
}

std::vector<std::string> paths_of(const engine::Variant& list) {
    std::vector<std::string> out;
    for (const engine::Variant& v : list.as_array()) {
        if (v.is_string() && !v.as_string().empty()) out.push_back(v.as_string());
    }
    return out;
}

}  // namespace

std::shared_ptr<WeaponStats> WeaponStats::duplicate() const {
    auto copy = std::make_shared<WeaponStats>();
    copy_authored_fields(*copy);
    return copy;
}

void WeaponStats::copy_authored_fields(WeaponStats& to) const {
    to.cooldown = cooldown;
    to.damage = damage;
    to.accuracy = accuracy;
    to.crit_chance = crit_chance;
    to.crit_damage = crit_damage;
    to.min_range = min_range;
    to.max_range = max_range;
    to.knockback = knockback;
    to.effect_scale = effect_scale;
    to.scaling_stats = scaling_stats;
    to.lifesteal = lifesteal;
    to.shooting_sounds = shooting_sounds;
    to.sound_db_mod = sound_db_mod;
    to.is_healing = is_healing;
    to.custom_on_cooldown_sprite = custom_on_cooldown_sprite;
    to.recoil = recoil;
    to.recoil_duration = recoil_duration;
}

std::optional<double> WeaponStats::get_number(std::string_view field) const {
    return read_number_field(*this, NUMBER_FIELDS, field);
}

bool WeaponStats::set_number(std::string_view field, double value) {
    return write_number_field(*this, NUMBER_FIELDS, field, value);
}

// ---- texts

std::string WeaponStats::get_text(const Text& text, const WeaponStats& base_stats,
                                  const std::vector<std::string>& exclude_effects) const {
    auto excluded = [&](std::string_view part) {
        return std::find(exclude_effects.begin(), exclude_effects.end(), part) !=
               exclude_effects.end();
    };
    auto line = [](std::string& out, const std::string& filled) {
        if (!filled.empty()) out += "\n" + filled;
    };
    std::string out;
    if (!excluded("damage")) {
        out += text.text("DAMAGE_FORMATTED", {weapon_text::label(text, "STAT_DAMAGE"),
                                              get_damage_text(text, base_stats)});
    }
    if (!excluded("critical")) {
        line(out, text.text("CRITICAL_FORMATTED", {weapon_text::label(text, "CRITICAL"),
                                                   get_crit_damage_text(text, base_stats),
                                                   get_crit_chance_text(base_stats)}));
    }
    line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "COOLDOWN"),
                                           get_cooldown_text(text, base_stats)}));
    if (knockback > 0) {
        const std::string value =
            get_col_a(static_cast<double>(knockback), static_cast<double>(base_stats.knockback)) +
            weapon_text::number(static_cast<double>(knockback));
        line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "KNOCKBACK"), value}) +
                      weapon_text::CLOSE);
    }
    line(out, text.text("RANGE_FORMATTED", {weapon_text::label(text, "STAT_RANGE"),
                                            get_range_text(base_stats), get_type_text(text)}));
    line(out, get_bouncing_text(text, base_stats));
    line(out, get_piercing_text(text, base_stats));
    if (lifesteal > 0.0) {
        const std::string value = get_col_a(lifesteal, base_stats.lifesteal) +
                                  weapon_text::number(engine::round_half_away(lifesteal * 100.0));
        line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "LIFESTEAL"), value}) +
                      "%" + weapon_text::CLOSE);
    }
    line(out, get_deal_dmg_on_return_text(text));
    line(out, get_alternate_attack_type_text(text));
    return out;
}

std::string WeaponStats::get_cooldown_text(const Text&, const WeaponStats&) const { return ""; }
std::string WeaponStats::get_damage_text(const Text&, const WeaponStats&) const { return ""; }
std::string WeaponStats::get_bouncing_text(const Text&, const WeaponStats&) const { return ""; }
std::string WeaponStats::get_piercing_text(const Text&, const WeaponStats&) const { return ""; }
std::string WeaponStats::get_type_text(const Text&) const { return ""; }
std::string WeaponStats::get_alternate_attack_type_text(const Text&) const { return ""; }
std::string WeaponStats::get_deal_dmg_on_return_text(const Text&) const { return ""; }

std::string WeaponStats::get_crit_chance_text(const WeaponStats& base_stats) const {
    const double shown = engine::clampd(crit_chance * 100.0, 0.0, 100.0);
    const double base = engine::clampd(base_stats.crit_chance * 100.0, 0.0, 100.0);
    return get_col_a(shown, base) + weapon_text::number(shown) + weapon_text::CLOSE;
}

std::string WeaponStats::get_crit_damage_text(const Text& text,
                                              const WeaponStats& base_stats) const {
    const RunData* run = service<RunData>(text);
    const double stat = run ? run->get_stat("stat_crit_damage") : 0.0;
    const double shown = (crit_damage - 0.2) * (1.0 + stat * 0.01);
    return get_col_a(shown, base_stats.crit_damage - 0.2) + "x" + weapon_text::number(shown) +
           weapon_text::CLOSE;
}

std::string WeaponStats::get_range_text(const WeaponStats& base_stats) const {
    std::string out =
        get_col_a(static_cast<double>(max_range), static_cast<double>(base_stats.max_range)) +
        weapon_text::number(static_cast<double>(max_range)) + weapon_text::CLOSE;
    if (max_range != base_stats.max_range) {
        out += " [color=" + std::string(Utils::GRAY_COLOR_STR) + "]| " +
               weapon_text::number(static_cast<double>(base_stats.max_range)) + weapon_text::CLOSE;
    }
    return out;
}

std::string WeaponStats::get_col_a(double value, double base_value) {
    if (value > base_value) return "[color=" + std::string(Utils::POS_COLOR_STR) + "]";
    if (value == base_value) return "[color=white]";
    return "[color=" + std::string(Utils::NEG_COLOR_STR) + "]";
}

// ---- stored form

engine::Dictionary WeaponStats::serialize() const {
    engine::Array sounds;
    for (const std::string& path : shooting_sounds) sounds.push_back(path);
    engine::Dictionary d{
        {"cooldown", cooldown},
        {"damage", damage},
        {"accuracy", accuracy},
        {"crit_chance", crit_chance},
        {"crit_damage", crit_damage},
        {"min_range", min_range},
        {"max_range", max_range},
        {"knockback", knockback},
        {"effect_scale", effect_scale},
        {"scaling_stats", scaling_stats_array(scaling_stats)},
        {"lifesteal", lifesteal},
        {"shooting_sounds", sounds},
        {"sound_db_mod", sound_db_mod},
        {"is_healing", is_healing},
        {"recoil", recoil},
        {"recoil_duration", recoil_duration},
    };
    if (!custom_on_cooldown_sprite.empty())
        d.set("custom_on_cooldown_sprite", custom_on_cooldown_sprite);
    return d;
}

void WeaponStats::deserialize_and_merge(const engine::Dictionary& saved) {
    for (const auto& f : NUMBER_FIELDS) {
        if (f.name == "attack_speed_mod") continue;  // not part of the stored form
        if (const auto* v = saved.find(f.name)) set_number(f.name, v->to_real());
    }
    if (const auto* v = saved.find("scaling_stats")) scaling_stats = scaling_stats_of(*v);
    if (const auto* v = saved.find("shooting_sounds")) shooting_sounds = paths_of(*v);
    if (const auto* v = saved.find("is_healing")) is_healing = v->to_bool();
    if (const auto* v = saved.find("custom_on_cooldown_sprite"))
        custom_on_cooldown_sprite = v->to_string();
}

void WeaponStats::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    for (const auto& field : NUMBER_FIELDS) {
        if (field.name == "attack_speed_mod") continue;  // not authored
        if (const auto* v = d.find(field.name); v && v->is_number())
            set_number(field.name, v->to_real());
    }
    if (const auto* v = d.find("scaling_stats")) scaling_stats = scaling_stats_of(*v);
    shooting_sounds = paths_of(d.get("shooting_sounds"));
    is_healing = f::flag(d, "is_healing");
    custom_on_cooldown_sprite = f::picture(d, "custom_on_cooldown_sprite");
}

}  // namespace game
