#include "game/effects/stat_gains_modification_effect.h"

#include <cstdlib>

#include "game/items/json_fields.h"
#include "game/singletons/run_data.h"
#include "game/singletons/text.h"

namespace game {

void StatGainsModificationEffect::apply(RunData& run) {
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, value);
}

void StatGainsModificationEffect::unapply(RunData& run) {
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, -value);
}

std::vector<std::string> StatGainsModificationEffect::get_args(const Text& text) const {
    return {text.tr(Text::upper(stat_displayed)), std::to_string(std::llabs(value))};
}

engine::Dictionary StatGainsModificationEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("stat_displayed", stat_displayed);
    d.set("stats_modified", engine::Array(stats_modified.begin(), stats_modified.end()));
    return d;
}

void StatGainsModificationEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("stat_displayed")) stat_displayed = v->to_string();
    if (const auto* v = saved.find("stats_modified")) {
        stats_modified.clear();
        for (const engine::Variant& stat : v->as_array())
            stats_modified.push_back(stat.to_string());
    }
}

void StatGainsModificationEffect::read_json(const engine::Dictionary& d,
                                            engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    stat_displayed = json_fields::text(d, "stat_displayed");
    stats_modified = json_fields::texts(d, "stats_modified");
}

std::shared_ptr<Effect> StatGainsModificationEffect::duplicate() const {
    auto copy = std::make_shared<StatGainsModificationEffect>();
    copy_authored_fields(*copy);
    copy->stat_displayed = stat_displayed;
    copy->stats_modified = stats_modified;
    return copy;
}

}  // namespace game
