/*
 * Merges the effect's burning into a record shared by the whole run, removes it again, and builds
 * the description's arguments. Both changes go through the record found in the effects table, so
 * an unapply must meet the same burning_data that its apply merged.
 */
#include "game/effects/burn_chance_effect.h"

#include "engine/core/number_format.h"
#include "engine/io/log.h"
#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"
#include "game/effects/stat_reader.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

std::span<const RecordField<BurnChanceEffect>> BurnChanceEffect::fields() {
    using S = BurnChanceEffect;
    // Static storage is required: the returned span only points at the table.
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::burning_data>("burning_data"),
    };
    return FIELDS;
}

BurningData* BurnChanceEffect::global_burning(RunRules& run) {
    auto record = rule_burning(run.effects_table(), rules::BURN_CHANCE);
    if (!record) run.log().error("effects table: \"burn_chance\" holds no burning");
    // The pointer is borrowed: the local share ends on return, so it is valid only while another
    // owner keeps the burning.
    return record.get();
}

void BurnChanceEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->merge(*burning_data);
}

void BurnChanceEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->remove(*burning_data);
}

std::vector<std::string> BurnChanceEffect::get_args(const EffectContext& context) const {
    const WeaponScaling* weapons = context.weapons;
    const StatReader* stats = context.stats;
    // Stands in when no burning is authored, so the arguments can still be built from default
    // values.
    const BurningData none;
    const BurningData& own = burning_data ? *burning_data : none;
    const std::shared_ptr<BurningData> shown =
        weapons ? weapons->init_burning_data(&own, true) : own.duplicate();
    // The chance is held as a fraction: 0.25 is shown as 25.
    return {engine::format_number(shown->chance * 100.0), engine::format_number(shown->damage),
            std::to_string(shown->duration),
            stats ? stats->get_scaling_stat_text("stat_elemental_damage") : ""};
}

}  // namespace game
