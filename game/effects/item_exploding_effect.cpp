/*
 * Registers the effect object itself in a list of the effects table, so the list's readers see its
 * chance and explosion directly. The text is worked out separately, by running the authored
 * numbers through the weapon scaling as an explosion.
 */
#include "game/effects/item_exploding_effect.h"

#include "engine/core/number_format.h"
#include "game/effects/effect_table_entries.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

std::span<const RecordField<ItemExplodingEffect>> ItemExplodingEffect::fields() {
    using S = ItemExplodingEffect;
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::stats>("stats"),
    };
    return FIELDS;
}

void ItemExplodingEffect::apply(const EffectContext& context) {
    effect_table::push_self(*context.run, key, *this);
}

void ItemExplodingEffect::unapply(const EffectContext& context) {
    // Takes out this same object, so `key` must still name the list it was put into.
    effect_table::erase_self(*context.run, key, *this);
}

std::vector<std::string> ItemExplodingEffect::get_args(const EffectContext& context) const {
    // The chance is a fraction: 0.25 is shown as 25.
    std::vector<std::string> args{engine::format_number(chance * 100.0)};
    const WeaponScaling* weapons = context.weapons;
    if (!weapons || !stats) return args;
    // As an exploding attack, so that the explosion-damage stat counts.
    const auto effective =
        weapons->init_base_stats(*stats, "", {}, {std::make_shared<ExplodingEffect>()});
    args.push_back(std::to_string(effective->damage));
    // The icons come from the authored numbers, while the damage above comes from the scaled ones.
    args.push_back(weapons->get_scaling_stats_icons(stats->scaling_stats));
    return args;
}

}  // namespace game
