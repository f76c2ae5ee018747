#include "game/effects/class_bonus_effects.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"
#include "game/items/item_catalogue.h"
#include "game/items/json_fields.h"

namespace game {

// ---- WeaponClassEffect

int64_t WeaponClassEffect::weapon_class_number() const {
    return weapon_class ? static_cast<int64_t>(*weapon_class) : -1;
}

std::vector<std::string> WeaponClassEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    return {std::to_string(value), text.tr(TextFormatter::upper(stat_displayed_name)),
            text.tr(ItemCatalogue::get_weapon_class_text(static_cast<int>(weapon_class_number())))};
}

void WeaponClassEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    Effect::read_json(d, loader);
    const engine::Variant* cls = d.find("weapon_class");
    if (cls && cls->is_number()) weapon_class = static_cast<WeaponClass>(cls->to_int());
    stat_displayed_name = f::text(d, "stat_displayed_name", "stat_damage");
    stat_name = f::text(d, "stat_name", "damage");
}

void WeaponClassEffect::copy_class_fields(WeaponClassEffect& to) const {
    copy_authored_fields(to);
    to.weapon_class = weapon_class;
    to.stat_displayed_name = stat_displayed_name;
    to.stat_name = stat_name;
}

// ---- ClassBonusEffect

ClassBonusEntry ClassBonusEffect::entry() const {
    return {weapon_class_number(), stat_name, value, percent};
}

void ClassBonusEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::push(run, rules::WEAPON_CLASS_BONUS, entry());
}

void ClassBonusEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::erase(run, rules::WEAPON_CLASS_BONUS, entry());
}

void ClassBonusEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    WeaponClassEffect::read_json(d, loader);
    percent = json_fields::flag(d, "percent");
}

std::shared_ptr<Effect> ClassBonusEffect::duplicate() const {
    auto copy = std::make_shared<ClassBonusEffect>();
    copy_class_fields(*copy);
    copy->percent = percent;
    return copy;
}

// ---- ClassDamageEffect

ClassDamageEntry ClassDamageEffect::entry() const {
    return {weapon_class_number(), stat_name, value, stat_displayed_name};
}

void ClassDamageEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::push(run, rules::WEAPON_CLASS_DAMAGE, entry());
}

void ClassDamageEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::erase(run, rules::WEAPON_CLASS_DAMAGE, entry());
}

std::shared_ptr<Effect> ClassDamageEffect::duplicate() const {
    auto copy = std::make_shared<ClassDamageEffect>();
    copy_class_fields(*copy);
    return copy;
}

}  // namespace game
