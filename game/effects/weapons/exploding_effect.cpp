/*
 * Lists the stored fields of an explosion and shows its chance as a whole percentage.
 */
#include "game/effects/weapons/exploding_effect.h"

#include "engine/math/rounding.h"

namespace game {

std::span<const RecordField<ExplodingEffect>> ExplodingEffect::fields() {
    using S = ExplodingEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::chance>("chance"),
        text_when_set_field<&S::explosion_scene>("explosion_scene"),
        field<&S::scale>("scale"),
        field<&S::base_smoke_amount>("base_smoke_amount"),
        field<&S::sound_db_mod>("sound_db_mod"),
    };
    return FIELDS;
}

std::vector<std::string> ExplodingEffect::get_args(const EffectContext&) const {
    // Rounded, not cut off: 0.29 * 100.0 is slightly below 29 in doubles and would otherwise show
    // as 28.
    return {std::to_string(engine::round_to_whole(chance * 100.0))};
}

}  // namespace game
