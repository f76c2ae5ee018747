/*
 * Builds a weapon's own burning from the authored data and shows it as the weapon service computes
 * it.
 */
#include "game/effects/weapons/burning_effect.h"

#include "engine/core/number_format.h"
#include "game/effects/stat_reader.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

std::span<const RecordField<BurningEffect>> BurningEffect::fields() {
    using S = BurningEffect;
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::burning_data>("burning_data"),
    };
    return FIELDS;
}

std::shared_ptr<BurningData> BurningEffect::weapon_burning() const {
    // Without authored data this is a default burning and not null, so get_args can use the result
    // untested.
    if (!burning_data) return std::make_shared<BurningData>();
    // A new object, so a caller that changes it leaves `burning_data` alone. The 0 and the type
    // are fixed here, whatever was authored.
    return std::make_shared<BurningData>(burning_data->chance, burning_data->damage,
                                         burning_data->duration, 0, BurningType::ELEMENTAL);
}

std::vector<std::string> BurningEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    const StatReader* stats = context.stats;
    const std::shared_ptr<BurningData> own = weapon_burning();
    const std::shared_ptr<BurningData> effective =
        weapons ? weapons->init_burning_data(own.get()) : own;
    return {engine::format_number(effective->damage), std::to_string(effective->duration),
            stats ? stats->get_scaling_stat_text("stat_elemental_damage") : ""};
}

}  // namespace game
