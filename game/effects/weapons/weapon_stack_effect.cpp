/*
 * Lists the counted weapon and the growing number as stored fields, and gives the text its
 * arguments.
 */
#include "game/effects/weapons/weapon_stack_effect.h"

#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<WeaponStackEffect>> WeaponStackEffect::fields() {
    using S = WeaponStackEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::weapon_stacked_name>("weapon_stacked_name"),
        field<&S::weapon_stacked_id>("weapon_stacked_id"),
        field<&S::stat_displayed_name>("stat_displayed_name"),
        field<&S::stat_name>("stat_name"),
    };
    return FIELDS;
}

std::vector<std::string> WeaponStackEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // `value` is the gain for one further weapon, not the total: with a value of 2 and three such
    // weapons the text gets 2, while the gain is 2 x (3 - 1) = 4.
    return {std::to_string(value), text.tr(TextFormatter::upper(stat_displayed_name)),
            text.tr(TextFormatter::upper(weapon_stacked_name))};
}

}  // namespace game
