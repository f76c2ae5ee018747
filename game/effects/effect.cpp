/*
 * Gives the plain effect its behaviour: a number added to one entry of the run's effects table,
 * and the text that describes it. A single field table drives saving, restoring, authored reading
 * and copying, so these agree on which fields exist. Text goes through the virtual get_args, which
 * lets a subclass change the arguments and keep the rest.
 */
#include "game/effects/effect.h"

#include "game/data/record_fields.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"

namespace game {

namespace {

using E = Effect;

// In the stored form's order, after the class's effect id.
constexpr RecordField<E> FIELDS[] = {
    field<&E::key>("key"),
    field<&E::text_key>("text_key"),
    field<&E::alt_text_key>("alt_text_key", record_fields::AUTHORED),
    field<&E::is_special_effect>("is_special_effect", record_fields::AUTHORED),
    whole_as_text_field<&E::value>("value"),
    field<&E::effect_sign>("effect_sign"),
    field<&E::replace_file>("replace_file"),
    picture_field<&E::icon>("icon"),
};

}  // namespace

void Effect::apply(const EffectContext& context) { context.run->add_effect_value(key, value); }

// Adds the negated value instead of writing an old one back, so effects on the same key can come
// off in any order. `key` and `value` must be unchanged since apply.
void Effect::unapply(const EffectContext& context) { context.run->add_effect_value(key, -value); }

// An authored sign wins over the number: value -5 is NEGATIVE under FROM_VALUE, but POSITIVE when
// `effect_sign` says so.
Sign Effect::text_sign() const {
    if (effect_sign != Sign::FROM_VALUE) return effect_sign;
    if (value > 0) return Sign::POSITIVE;
    if (value < 0) return Sign::NEGATIVE;
    return Sign::NEUTRAL;
}

std::string Effect::get_text(const EffectContext& context, bool colored, bool use_alt_key) const {
    const TextFormatter& text = *context.text;
    std::string chosen = use_alt_key ? alt_text_key : text_key;
    // An empty alternative key falls back to `key` directly, not to `text_key`.
    if (chosen.empty()) chosen = key;
    return text.text(TextFormatter::upper(chosen), get_args(context), text_sign(), colored);
}

std::vector<std::string> Effect::get_args(const EffectContext&) const {
    return {std::to_string(value)};
}

engine::Dictionary Effect::serialize() const {
    // The id comes from the virtual get_id, so a subclass that uses this form is saved under its
    // own id.
    engine::Dictionary d{{"effect_id", get_id()}};
    write_fields<E>(*this, FIELDS, d);
    return d;
}

void Effect::deserialize_and_merge(const engine::Dictionary& saved) {
    restore_fields<E>(*this, saved, FIELDS);
}

void Effect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    read_fields<E>(*this, d, FIELDS, loader);
}

std::shared_ptr<Effect> Effect::duplicate() const {
    // Builds the base class whatever the object's real class is, so a subclass needs its own
    // override to keep its type.
    auto copy = std::make_shared<Effect>();
    copy_authored_fields(*copy);
    return copy;
}

void Effect::copy_authored_fields(Effect& to) const { copy_fields<E>(*this, to, FIELDS); }

}  // namespace game
