#include "game/effects/weapon_gain_effect.h"

#include "game/singletons/text.h"

namespace game {

std::span<const RecordField<WeaponGainEffect>> WeaponGainEffect::fields() {
    using S = WeaponGainEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::stat>("stat"),
        field<&S::weapon_modified>("weapon_modified"),
    };
    return FIELDS;
}

std::vector<std::string> WeaponGainEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(stat)),
            text.tr(Text::upper(weapon_modified))};
}

}  // namespace game
