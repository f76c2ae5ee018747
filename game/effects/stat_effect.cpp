#include "game/effects/stat_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/text.h"

namespace game {

engine::Variant StatEffect::entry() const { return engine::Array{key, value}; }

void StatEffect::apply(RunData& run) { effect_table::push(run, effect_key, entry()); }

void StatEffect::unapply(RunData& run) { effect_table::erase(run, effect_key, entry()); }

std::vector<std::string> StatEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(key))};
}

engine::Dictionary StatEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("effect_key", effect_key);
    return d;
}

void StatEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("effect_key")) effect_key = v->to_string();
}

void StatEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    effect_key = json_fields::text(d, "effect_key");
}

std::shared_ptr<Effect> StatEffect::duplicate() const {
    auto copy = std::make_shared<StatEffect>();
    copy_authored_fields(*copy);
    copy->effect_key = effect_key;
    return copy;
}

}  // namespace game
