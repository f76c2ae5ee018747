/*
 * Lists the two names stored beside the inherited fields and translates them for the text.
 */
#include "game/effects/weapon_gain_effect.h"

#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<WeaponGainEffect>> WeaponGainEffect::fields() {
    using S = WeaponGainEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::stat>("stat"),
        field<&S::weapon_modified>("weapon_modified"),
    };
    return FIELDS;
}

std::vector<std::string> WeaponGainEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // The names are put in capitals to form the translation keys; one without a translation shows
    // as that key.
    return {std::to_string(value), text.tr(TextFormatter::upper(stat)),
            text.tr(TextFormatter::upper(weapon_modified))};
}

}  // namespace game
