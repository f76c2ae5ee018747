#include "game/effects/convert_stat_effect.h"

#include "engine/core/number_format.h"
#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

void ConvertStatEffect::apply(RunData& run) { effect_table::push_self(run, effect_key, *this); }

void ConvertStatEffect::unapply(RunData& run) { effect_table::erase_self(run, effect_key, *this); }

std::vector<std::string> ConvertStatEffect::get_args(const Text& text) const {
    return {engine::format_number(pct_converted), text.tr(Text::upper(key)),
            text.tr(Text::upper(to_stat)), std::to_string(value), std::to_string(to_value)};
}

engine::Dictionary ConvertStatEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("effect_key", effect_key);
    d.set("pct_converted", pct_converted);
    d.set("to_stat", to_stat);
    d.set("to_value", to_value);
    return d;
}

void ConvertStatEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("effect_key")) effect_key = v->to_string();
    if (const auto* v = saved.find("pct_converted")) pct_converted = v->to_real();
    if (const auto* v = saved.find("to_stat")) to_stat = v->to_string();
    if (const auto* v = saved.find("to_value")) to_value = v->to_int();
}

void ConvertStatEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    Effect::read_json(d, loader);
    effect_key = f::text(d, "effect_key");
    pct_converted = f::real(d, "pct_converted", 1.0);
    to_stat = f::text(d, "to_stat", "stat_max_hp");
    to_value = f::whole(d, "to_value", 1);
    if (value <= 0)
        loader.log().error(f::where(d) + ": a conversion's chunk (value) must be above 0");
}

std::shared_ptr<Effect> ConvertStatEffect::duplicate() const {
    auto copy = std::make_shared<ConvertStatEffect>();
    copy_authored_fields(*copy);
    copy->effect_key = effect_key;
    copy->pct_converted = pct_converted;
    copy->to_stat = to_stat;
    copy->to_value = to_value;
    return copy;
}

}  // namespace game
