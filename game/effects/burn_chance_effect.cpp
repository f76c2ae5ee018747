#include "game/effects/burn_chance_effect.h"

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/singletons/weapon_service.h"

namespace game {

std::span<const RecordField<BurnChanceEffect>> BurnChanceEffect::fields() {
    using S = BurnChanceEffect;
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::burning_data>("burning_data"),
    };
    return FIELDS;
}

BurningData* BurnChanceEffect::global_burning(RunData& run) {
    auto record = rule_burning(run.effects, rules::BURN_CHANCE);
    if (!record) engine_of(run).log().error("effects table: \"burn_chance\" holds no burning");
    return record.get();
}

void BurnChanceEffect::apply(RunData& run) {
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->merge(*burning_data);
}

void BurnChanceEffect::unapply(RunData& run) {
    if (!burning_data) return;
    if (BurningData* global = global_burning(run)) global->remove(*burning_data);
}

std::vector<std::string> BurnChanceEffect::get_args(const Text& text) const {
    const auto* weapons = service<WeaponService>(text);
    const auto* utils = service<Utils>(text);
    const BurningData none;
    const BurningData& own = burning_data ? *burning_data : none;
    const std::shared_ptr<BurningData> shown =
        weapons ? weapons->init_burning_data(&own, true) : own.duplicate();
    return {engine::format_number(shown->chance * 100.0), engine::format_number(shown->damage),
            std::to_string(shown->duration),
            utils ? utils->get_scaling_stat_text("stat_elemental_damage") : ""};
}

}  // namespace game
