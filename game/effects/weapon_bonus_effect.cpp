/*
 * Adds a weapon bonus entry to the run's table and takes it out again, and gives the text its
 * arguments.
 */
#include "game/effects/weapon_bonus_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<WeaponBonusEffect>> WeaponBonusEffect::fields() {
    using S = WeaponBonusEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::weapon_name>("weapon_name"),
        field<&S::weapon_id>("weapon_id"),
        field<&S::stat_displayed_name>("stat_displayed_name"),
        field<&S::stat_name>("stat_name"),
    };
    return FIELDS;
}

// Built from the fields at each call, so these three must hold the same values at unapply as at
// apply; otherwise the erase is given another entry than the one pushed.
WeaponBonusEntry WeaponBonusEffect::entry() const { return {weapon_id, stat_name, value}; }

void WeaponBonusEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::push(run, rules::WEAPON_BONUS, entry());
}

void WeaponBonusEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::erase(run, rules::WEAPON_BONUS, entry());
}

std::vector<std::string> WeaponBonusEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // The shown names are apart from the id and field the entry uses: "stat_damage" is looked up
    // as "STAT_DAMAGE", while the entry carries "damage".
    return {std::to_string(value), text.tr(TextFormatter::upper(stat_displayed_name)),
            text.tr(TextFormatter::upper(weapon_name))};
}

}  // namespace game
