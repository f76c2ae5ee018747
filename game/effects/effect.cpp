#include "game/effects/effect.h"

#include "game/items/json_fields.h"
#include "game/singletons/run_data.h"
#include "game/singletons/text.h"

namespace game {

void Effect::apply(RunData& run) { run.add_effect_value(key, value); }

void Effect::unapply(RunData& run) { run.add_effect_value(key, -value); }

Sign Effect::text_sign() const {
    if (effect_sign != Sign::FROM_VALUE) return effect_sign;
    if (value > 0) return Sign::POSITIVE;
    if (value < 0) return Sign::NEGATIVE;
    return Sign::NEUTRAL;
}

std::string Effect::get_text(const Text& text, bool colored, bool use_alt_key) const {
    std::string chosen = use_alt_key ? alt_text_key : text_key;
    if (chosen.empty()) chosen = key;
    return text.text(Text::upper(chosen), get_args(text), text_sign(), colored);
}

std::vector<std::string> Effect::get_args(const Text&) const { return {std::to_string(value)}; }

engine::Dictionary Effect::serialize() const {
    return {
        {"effect_id", get_id()},
        {"key", key},
        {"text_key", text_key},
        {"value", std::to_string(value)},
        {"effect_sign", static_cast<int64_t>(effect_sign)},
        {"replace_file", replace_file},
    };
}

void Effect::deserialize_and_merge(const engine::Dictionary& saved) {
    if (const auto* v = saved.find("key")) key = v->to_string();
    if (const auto* v = saved.find("text_key")) text_key = v->to_string();
    if (const auto* v = saved.find("replace_file")) replace_file = v->to_string();
    if (const auto* v = saved.find("value")) value = v->to_int();
    if (const auto* v = saved.find("effect_sign")) effect_sign = static_cast<Sign>(v->to_int());
}

void Effect::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    key = f::text(d, "key");
    text_key = f::text(d, "text_key");
    alt_text_key = f::text(d, "alt_text_key");
    is_special_effect = f::flag(d, "is_special_effect");
    value = f::whole(d, "value");
    effect_sign = f::enumerated(d, "effect_sign", Sign::FROM_VALUE);
    replace_file = f::text(d, "replace_file");
    icon = f::picture(d, "icon");
}

std::shared_ptr<Effect> Effect::duplicate() const {
    auto copy = std::make_shared<Effect>();
    copy_authored_fields(*copy);
    return copy;
}

void Effect::copy_authored_fields(Effect& to) const {
    to.key = key;
    to.text_key = text_key;
    to.alt_text_key = alt_text_key;
    to.is_special_effect = is_special_effect;
    to.value = value;
    to.effect_sign = effect_sign;
    to.replace_file = replace_file;
    to.icon = icon;
}

}  // namespace game
