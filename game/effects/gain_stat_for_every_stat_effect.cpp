#include "game/effects/gain_stat_for_every_stat_effect.h"

#include <cmath>

#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "engine/math/rounding.h"
#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/text.h"

namespace game {

std::span<const RecordField<GainStatForEveryStatEffect>> GainStatForEveryStatEffect::fields() {
    using S = GainStatForEveryStatEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::nb_stat_scaled>("nb_stat_scaled"),
        field<&S::stat_scaled>("stat_scaled"),
    };
    return FIELDS;
}

void GainStatForEveryStatEffect::read_json(const engine::Dictionary& d,
                                           engine::ResourceLoader& loader) {
    EffectFields::read_json(d, loader);
    if (nb_stat_scaled <= 0) {
        loader.log().error(json_fields::where(d) +
                           ": a linked stat's step (nb_stat_scaled) must be above 0");
    }
}

StatLinkEntry GainStatForEveryStatEffect::entry() const {
    return {key, value, stat_scaled, nb_stat_scaled};
}

void GainStatForEveryStatEffect::apply(RunData& run) {
    effect_table::push(run, rules::STAT_LINKS, entry());
}

void GainStatForEveryStatEffect::unapply(RunData& run) {
    effect_table::erase(run, rules::STAT_LINKS, entry());
}

int64_t GainStatForEveryStatEffect::current_bonus(const RunData& run) const {
    if (nb_stat_scaled <= 0) return 0;
    if (stat_scaled == "materials") return value * engine::whole_div(run.gold, nb_stat_scaled);
    const auto* temp = service<TempStats>(run);
    const double n =
        run.get_stat(stat_scaled) + (temp ? static_cast<double>(temp->get_stat(stat_scaled)) : 0.0);
    return engine::to_whole(
        std::floor(static_cast<double>(value) * (n / static_cast<double>(nb_stat_scaled))));
}

std::vector<std::string> GainStatForEveryStatEffect::get_args(const Text& text) const {
    const auto* run = service<RunData>(text);
    return {std::to_string(value), text.tr(Text::upper(key)), std::to_string(nb_stat_scaled),
            text.tr(Text::upper(stat_scaled)), std::to_string(run ? current_bonus(*run) : 0)};
}

}  // namespace game
