#include "game/effects/weapons/weapon_stack_effect.h"

#include "game/singletons/text.h"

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

std::vector<std::string> WeaponStackEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(stat_displayed_name)),
            text.tr(Text::upper(weapon_stacked_name))};
}

}  // namespace game
