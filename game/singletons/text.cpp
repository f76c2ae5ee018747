/*
 * Builds the shown text of a translation key and fills its numbered placeholders with formatted
 * arguments. Two tables, searched by the lower-case key, say which argument positions take a "+"
 * and which take a "%"; a key may stand in both. Text::text translates the key, passes each
 * argument through get_value with the two answers for its position, wraps it in a colour tag if
 * asked, and puts it in place of its placeholder. The tables are built on first use and do not
 * change afterwards.
 */
#include "game/singletons/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/engine.h"
#include "game/data/text_colors.h"

namespace game {

namespace {

// Positions count the arguments from 0, as the placeholders do: position 1 is the argument that
// replaces {1}. The key is a view that does not own its text, so it must point at something as
// long-lived as the string literals used here.
struct Marks {
    std::string_view key;
    std::vector<int> positions;
};

// Keys whose arguments are signed values: a "+" goes before each that is not negative.
const std::vector<Marks>& operator_keys() {
    // Built once, on the first call, so the references handed out by positions_in stay valid
    // between calls.
    static const std::vector<Marks> keys = [] {
        std::vector<Marks> out;
        for (std::string_view k : {"stat_max_hp",
                                   "stat_damage",
                                   "stat_armor",
                                   "stat_crit_chance",
                                   "stat_luck",
                                   "stat_attack_speed",
                                   "stat_elemental_damage",
                                   "stat_hp_regeneration",
                                   "stat_lifesteal",
                                   "stat_melee_damage",
                                   "stat_percent_damage",
                                   "stat_dodge",
                                   "stat_engineering",
                                   "stat_range",
                                   "stat_ranged_damage",
                                   "stat_speed",
                                   "stat_harvesting",
                                   "xp_gain",
                                   "items_price",
                                   "number_of_enemies",
                                   "map_size",
                                   "enemy_speed",
                                   "effect_stack_stat",
                                   "effect_piercing_damage",
                                   "effect_weapon_specific_bonus",
                                   "effect_deal_dmg_when_pickup_gold",
                                   "effect_deal_dmg_when_death",
                                   "effect_weapon_class_bonus",
                                   "effect_weapon_bonus",
                                   "effect_weapon_stack",
                                   "effect_unique_weapon_bonus",
                                   "effect_consumable_heal",
                                   "effect_pickup_range",
                                   "effect_on_hit",
                                   "effect_chance_double_gold",
                                   "effect_heal_when_pickup_gold",
                                   "effect_item_box_gold",
                                   "effect_stat_while_not_moving",
                                   "effect_knockback",
                                   "effect_gain_stat_end_of_wave",
                                   "effect_gain_stat_every_killed_enemies",
                                   "effect_gold_drops",
                                   "effect_neutral_gold_drops",
                                   "effect_enemy_gold_drops",
                                   "effect_gain_pct_gold_start_wave",
                                   "effect_free_shop_reroll",
                                   "effect_instant_gold_attracting",
                                   "explosion_size",
                                   "explosion_damage",
                                   "chal_stat_desc",
                                   "stat_percent_cooldown",
                                   "level_completed_reward",
                                   "effect_weapon_class_damage"}) {
            out.push_back({k, {0}});
        }
        // Arguments 0 and 4 are signed here; one at 1, 2 or 3 gets no "+".
        out.push_back({"effect_gain_stat_for_every_stat", {0, 4}});
        return out;
    }();
    return keys;
}

// Keys whose arguments are percentages: a "%" goes after each.
const std::vector<Marks>& percent_keys() {
    static const std::vector<Marks> keys = [] {
        // These keys differ from the list below in the positions marked: for
        // effect_increase_stat_gains argument 1 gets the "%" and argument 0 stays plain, while
        // effect_remove_speed has it on both.
        std::vector<Marks> out{{"effect_increase_stat_gains", {1}},
                               {"effect_reduce_stat_gains", {1}},
                               {"effect_remove_speed", {0, 1}},
                               {"info_pos_stat_harvesting", {1}}};
        for (std::string_view k : {"xp_gain",
                                   "items_price",
                                   "number_of_enemies",
                                   "effect_burn_chance",
                                   "effect_start_wave_less_hp",
                                   "effect_deal_dmg_when_pickup_gold",
                                   "effect_deal_dmg_when_death",
                                   "effect_piercing_damage",
                                   "info_pos_stat_crit_chance",
                                   "info_neg_stat_crit_chance",
                                   "info_pos_stat_lifesteal",
                                   "info_neg_stat_lifesteal",
                                   "info_pos_stat_percent_damage",
                                   "info_neg_stat_percent_damage",
                                   "info_pos_stat_dodge",
                                   "info_neg_stat_dodge",
                                   "info_pos_stat_speed",
                                   "info_neg_stat_speed",
                                   "info_pos_stat_attack_speed",
                                   "info_neg_stat_attack_speed",
                                   "info_pos_stat_luck",
                                   "info_neg_stat_luck",
                                   "info_pos_stat_armor",
                                   "info_neg_stat_armor",
                                   "damage_scaling",
                                   "effect_pickup_range",
                                   "effect_chance_double_gold",
                                   "effect_gain_pct_gold_start_wave",
                                   "effect_heal_when_pickup_gold",
                                   "effect_enemy_speed",
                                   "effect_recycling_gains",
                                   "map_size",
                                   "enemy_speed",
                                   "effect_dodge_cap",
                                   "effect_gold_on_crit_kill",
                                   "effect_explode_custom",
                                   "effect_convert_stat_end_of_wave",
                                   "effect_gold_drops",
                                   "effect_neutral_gold_drops",
                                   "effect_enemy_gold_drops",
                                   "effect_harvesting_growth",
                                   "effect_instant_gold_attracting",
                                   "effect_explode_on_death",
                                   "explosion_size",
                                   "explosion_damage",
                                   "effect_burning_cooldown_reduction",
                                   "effect_explode_melee",
                                   "level_completed_reward",
                                   "info_pos_cooldown_percent_damage",
                                   "info_neg_cooldown_percent_damage"}) {
            // A key that is also among the operator keys, such as "map_size", gets both marks, so
            // its first argument "10" shows as "+10%".
            out.push_back({k, {0}});
        }
        return out;
    }();
    return keys;
}

// Scans in order and takes the first entry with the key, so a second entry for the same key would
// have no effect; all its positions must go into one entry, as with {0, 4}.
const std::vector<int>& positions_in(const std::vector<Marks>& marks, std::string_view key) {
    // Static because a reference to it is returned: a plain local would be gone when the caller
    // reads it.
    static const std::vector<int> none;
    for (const Marks& m : marks) {
        if (m.key == key) return m.positions;
    }
    return none;
}

bool has_position(const std::vector<int>& positions, int i) {
    return std::find(positions.begin(), positions.end(), i) != positions.end();
}

// Whether an argument counts as not negative for the "+": its whole part (the characters up
// to the first decimal point, non-digits skipped) is 0 or more, and no minus sign stands before
// its first non-zero digit. Unlike a plain whole-number reading, "-0.5" stays negative.
bool reads_not_negative(std::string_view value) {
    // Zeros and other characters are passed over until something decides: "-0.5" stops at the
    // minus, "12" at the 1, "0.5" at the point. A text with none of these, such as "0" or an empty
    // one, counts as not negative.
    for (char c : value) {
        if (c == '.') break;
        if (c == '-') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return true;
}

// `from` must not be empty: an empty text is found again at each step and the loop would not end.
// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

const std::vector<int>& Text::operator_positions(std::string_view lower_key) {
    return positions_in(operator_keys(), lower_key);
}

const std::vector<int>& Text::percent_positions(std::string_view lower_key) {
    return positions_in(percent_keys(), lower_key);
}

std::string Text::tr(std::string_view key) const { return engine_of(*this).translation().tr(key); }

// The sign is judged on the value as given, before either mark is added. With both marks "5"
// becomes "+5%" and "-5" becomes "-5%", since a negative value brings its own sign.
std::string Text::get_value(std::string_view value, bool add_operators, bool add_percent) {
    std::string out(value);
    if (add_operators && reads_not_negative(value)) out = "+" + out;
    if (add_percent) out += "%";
    return out;
}

std::string Text::text(std::string_view key, const std::vector<std::string>& args, Sign text_sign,
                       bool colored) const {
    if (key == "[EMPTY]") return {};
    std::string out = tr(key);
    // The tables hold lower-case keys, so a key passed in another case would not be found without
    // this.
    const std::string lower_key = lower(key);
    const std::vector<int>& operators = operator_positions(lower_key);
    const std::vector<int>& percents = percent_positions(lower_key);
    // An operator text without a place for its value gets one in front: with argument "5", a text
    // "X" becomes "{0} X" and then "+5 X".
    if (!operators.empty() && tr(upper(key)).find("{0}") == std::string::npos) out = "{0} " + out;

    std::string prefix, suffix;
    // The colour follows text_sign and not the sign of the numbers, so a "+5" can be shown in the
    // NEGATIVE colour. For other values of text_sign, or without `colored`, both strings stay
    // empty and the arguments go in bare.
    if (colored && (text_sign == Sign::POSITIVE || text_sign == Sign::NEGATIVE)) {
        const std::string_view colour =
            text_sign == Sign::POSITIVE ? text_colors::POSITIVE : text_colors::NEGATIVE;
        prefix = "[color=" + std::string(colour) + "]";
        suffix = "[/color]";
    }
    // Arguments are matched by index: one without a placeholder leaves no trace, and a placeholder
    // without an argument stays in the text as written.
    for (size_t i = 0; i < args.size(); ++i) {
        const int at = static_cast<int>(i);
        const std::string shown =
            get_value(args[i], has_position(operators, at), has_position(percents, at));
        // The closing brace keeps {1} from matching inside {10}. Each occurrence is replaced, and
        // the tags go around the value with its marks, leaving the words between uncoloured.
        replace_all(out, "{" + std::to_string(i) + "}", prefix + shown + suffix);
    }
    return out;
}

}  // namespace game
