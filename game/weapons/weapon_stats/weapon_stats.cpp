/*
 * Drives the storing, loading, copying and by-name access of the common attack numbers from one
 * table of fields, and builds their coloured description. Each table entry carries the functions
 * that write, read, take and copy its field, so the methods for these jobs only pass the table on
 * to shared helpers. Fields with a special form replace some of those functions. The description
 * is assembled in a fixed order by get_text, which calls virtual pieces for what depends on the
 * kind of weapon and compares the numbers with a base record.
 */
#include "game/weapons/weapon_stats/weapon_stats.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/data/json_fields.h"
#include "game/data/record_fields.h"
#include "game/data/text_colors.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"
#include "game/weapons/weapon_stats/weapon_text.h"

namespace game {

namespace {

// A list of two-element arrays keeps the order of the stats and any repeated stat, which a
// dictionary keyed by stat would lose. The default scaling becomes [["stat_melee_damage", 1.0]].
engine::Array scaling_stats_array(const ScalingStats& pairs) {
    engine::Array out;
    for (const auto& [stat, factor] : pairs) out.push_back(engine::Array{stat, factor});
    return out;
}

// The inverse of scaling_stats_array. The result starts empty, so an empty list means no scaling
// at all, not the default one.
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

using W = WeaponStats;

// [stat, factor] pairs; content without them keeps the default.
constexpr RecordField<W> scaling_stats_field() {
    RecordField<W> f;
    f.key = "scaling_stats";
    f.write = [](const W& w, engine::Dictionary& out, std::string_view k) {
        out.set(k, scaling_stats_array(w.scaling_stats));
    };
    f.take = [](W& w, const engine::Variant& v) { w.scaling_stats = scaling_stats_of(v); };
    f.read = [](W& w, const W& defaults, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader&) {
        // A null pointer means that the key is absent, which keeps the default scaling; a key with
        // an empty list is found and clears it.
        const engine::Variant* v = d.find(k);
        w.scaling_stats = v ? scaling_stats_of(*v) : defaults.scaling_stats;
    };
    f.copy = [](const W& from, W& to) { to.scaling_stats = from.scaling_stats; };
    return f;
}

// Sound paths; empty and other elements are left out.
constexpr RecordField<W> shooting_sounds_field() {
    // Only taking and reading are replaced, since both must filter the list; writing and copying
    // stay those of a plain field. Unlike the scaling stats, reading ignores the defaults record.
    RecordField<W> f = field<&W::shooting_sounds>("shooting_sounds");
    f.take = [](W& w, const engine::Variant& v) { w.shooting_sounds = paths_of(v); };
    f.read = [](W& w, const W&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader&) { w.shooting_sounds = paths_of(d.get(k)); };
    return f;
}

// A picture, stored only while set.
constexpr RecordField<W> cooldown_sprite_field() {
    RecordField<W> f =
        text_when_set_field<&W::custom_on_cooldown_sprite>("custom_on_cooldown_sprite");
    f.read = [](W& w, const W&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader&) {
        w.custom_on_cooldown_sprite = json_fields::picture(d, k);
    };
    return f;
}

// In the stored form's order.
constexpr RecordField<W> FIELDS[] = {
    field<&W::cooldown>("cooldown"),
    field<&W::damage>("damage"),
    field<&W::accuracy>("accuracy"),
    field<&W::crit_chance>("crit_chance"),
    field<&W::crit_damage>("crit_damage"),
    field<&W::min_range>("min_range"),
    field<&W::max_range>("max_range"),
    field<&W::knockback>("knockback"),
    field<&W::effect_scale>("effect_scale"),
    scaling_stats_field(),
    field<&W::lifesteal>("lifesteal"),
    shooting_sounds_field(),
    field<&W::sound_db_mod>("sound_db_mod"),
    field<&W::is_healing>("is_healing"),
    field<&W::recoil>("recoil"),
    field<&W::recoil_duration>("recoil_duration"),
    cooldown_sprite_field(),
    field<&W::attack_speed_mod>("attack_speed_mod", record_fields::NEITHER),
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const RecordField<WeaponStats>> WeaponStats::fields() { return FIELDS; }

// Makes exactly this class, so a subclass must override it or its copy would lose the subclass's
// own fields. The burning is not in the table, which is why the copy keeps the new BurningData it
// was constructed with and shares none with the source.
std::shared_ptr<WeaponStats> WeaponStats::duplicate() const {
    auto copy = std::make_shared<WeaponStats>();
    copy_authored_fields(*copy);
    return copy;
}

// Covers the common table only; the fields a subclass adds have to be copied separately.
void WeaponStats::copy_authored_fields(WeaponStats& to) const { copy_fields<W>(*this, to, FIELDS); }

// Searches the common table only: "damage" is found here, while "piercing", a field of the ranged
// numbers, is not.
std::optional<double> WeaponStats::get_number(std::string_view field) const {
    return number_by_name<W>(*this, FIELDS, field);
}

bool WeaponStats::set_number(std::string_view field, double value) {
    return set_number_by_name<W>(*this, FIELDS, field, value);
}

// ---- texts

std::string WeaponStats::get_text(const EffectContext& context, const WeaponStats& base_stats,
                                  const std::vector<std::string>& exclude_effects) const {
    // The formatter must be set, as it is dereferenced without a test; the run in the same context
    // may be null.
    const TextFormatter& text = *context.text;
    auto excluded = [&](std::string_view part) {
        return std::find(exclude_effects.begin(), exclude_effects.end(), part) !=
               exclude_effects.end();
    };
    // Puts the newline before each line and drops empty ones, so a piece that a class leaves empty
    // makes no blank line.
    auto line = [](std::string& out, const std::string& filled) {
        if (!filled.empty()) out += "\n" + filled;
    };
    std::string out;
    if (!excluded("damage")) {
        // The damage comes first and takes no newline. When it is excluded, the text therefore
        // opens with the newline of the next line.
        out += text.text("DAMAGE_FORMATTED", {weapon_text::label(text, "STAT_DAMAGE"),
                                              get_damage_text(context, base_stats)});
    }
    if (!excluded("critical")) {
        line(out, text.text("CRITICAL_FORMATTED", {weapon_text::label(text, "CRITICAL"),
                                                   get_crit_damage_text(context, base_stats),
                                                   get_crit_chance_text(base_stats)}));
    }
    line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "COOLDOWN"),
                                           get_cooldown_text(context, base_stats)}));
    // A knockback of zero or less is left out, even if the base value was positive.
    if (knockback > 0) {
        const std::string value =
            get_col_a(static_cast<double>(knockback), static_cast<double>(base_stats.knockback)) +
            weapon_text::number(static_cast<double>(knockback));
        // The value holds only the opening colour tag; the closing one follows the filled
        // template, so whatever the template puts after the value is coloured too.
        line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "KNOCKBACK"), value}) +
                      weapon_text::CLOSE);
    }
    line(out, text.text("RANGE_FORMATTED", {weapon_text::label(text, "STAT_RANGE"),
                                            get_range_text(base_stats), get_type_text(context)}));
    // These two pieces are added as they come, without a template or a label, so an override has
    // to return the complete line.
    line(out, get_bouncing_text(context, base_stats));
    line(out, get_piercing_text(context, base_stats));
    if (lifesteal > 0.0) {
        // The colour compares the exact fractions while the number is rounded to a whole percent:
        // 0.034 against a base of 0.03 shows 3 in the colour of a higher value.
        const std::string value = get_col_a(lifesteal, base_stats.lifesteal) +
                                  weapon_text::number(engine::round_half_away(lifesteal * 100.0));
        // The percent sign stands before the closing tag and so takes the colour of the value.
        line(out, text.text("STAT_FORMATTED", {weapon_text::label(text, "LIFESTEAL"), value}) +
                      "%" + weapon_text::CLOSE);
    }
    line(out, get_deal_dmg_on_return_text(context));
    line(out, get_alternate_attack_type_text(context));
    return out;
}

std::string WeaponStats::get_cooldown_text(const EffectContext&, const WeaponStats&) const {
    return "";
}
std::string WeaponStats::get_damage_text(const EffectContext&, const WeaponStats&) const {
    return "";
}
std::string WeaponStats::get_bouncing_text(const EffectContext&, const WeaponStats&) const {
    return "";
}
std::string WeaponStats::get_piercing_text(const EffectContext&, const WeaponStats&) const {
    return "";
}
std::string WeaponStats::get_type_text(const EffectContext&) const { return ""; }
std::string WeaponStats::get_alternate_attack_type_text(const EffectContext&) const { return ""; }
std::string WeaponStats::get_deal_dmg_on_return_text(const EffectContext&) const { return ""; }

std::string WeaponStats::get_crit_chance_text(const WeaponStats& base_stats) const {
    // Both sides are clamped before they are compared, so a chance of 1.2 against a base of 1.0 is
    // 100 against 100 and shows white.
    const double shown = engine::clampd(crit_chance * 100.0, 0.0, 100.0);
    const double base = engine::clampd(base_stats.crit_chance * 100.0, 0.0, 100.0);
    return get_col_a(shown, base) + weapon_text::number(shown) + weapon_text::CLOSE;
}

std::string WeaponStats::get_crit_damage_text(const EffectContext& context,
                                              const WeaponStats& base_stats) const {
    const RunRules* run = context.run;
    // Without a run the stat counts as 0, so the numbers can also be described outside one.
    const double stat = run ? run->get_stat("stat_crit_damage") : 0.0;
    // A multiplier of 1.5 with a stat of 10 gives 1.3 x 1.1 = 1.43. The base side below takes the
    // same 0.2 off but not the stat, so a positive stat alone is enough to show an unchanged 1.5
    // as higher.
    const double shown = (crit_damage - 0.2) * (1.0 + stat * 0.01);
    return get_col_a(shown, base_stats.crit_damage - 0.2) + "x" + weapon_text::number(shown) +
           weapon_text::CLOSE;
}

std::string WeaponStats::get_range_text(const WeaponStats& base_stats) const {
    std::string out =
        get_col_a(static_cast<double>(max_range), static_cast<double>(base_stats.max_range)) +
        weapon_text::number(static_cast<double>(max_range)) + weapon_text::CLOSE;
    // A reach of 200 over a base of 150 reads "200 | 150", the second part in grey; equal reaches
    // show one number.
    if (max_range != base_stats.max_range) {
        out += " [color=" + std::string(text_colors::GRAY) + "]| " +
               weapon_text::number(static_cast<double>(base_stats.max_range)) + weapon_text::CLOSE;
    }
    return out;
}

// Returns the opening tag only, so the caller has to append the closing one. Where less is better,
// the caller negates both values. Equality is exact: the smallest difference between two reals
// already gives a colour other than white.
std::string WeaponStats::get_col_a(double value, double base_value) {
    if (value > base_value) return "[color=" + std::string(text_colors::POSITIVE) + "]";
    if (value == base_value) return "[color=white]";
    return "[color=" + std::string(text_colors::NEGATIVE) + "]";
}

// ---- stored form

engine::Dictionary WeaponStats::serialize() const {
    // Holds the common fields only; a subclass has to add its own to the dictionary.
    engine::Dictionary d;
    write_fields<W>(*this, FIELDS, d);
    return d;
}

// Goes through the same table as serialize, which keeps the keys of the two in step.
void WeaponStats::deserialize_and_merge(const engine::Dictionary& saved) {
    restore_fields<W>(*this, saved, FIELDS);
}

void WeaponStats::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    read_fields<W>(*this, d, FIELDS, loader);
}

}  // namespace game
