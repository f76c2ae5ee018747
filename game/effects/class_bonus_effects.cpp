/*
 * Writes weapon-class bonuses into lists of the run's effects table and takes them out again. Each
 * effect builds its list entry from its current fields in entry(), and both apply and unapply go
 * through it, so the entry to erase equals the one pushed as long as the fields have not changed
 * in between. The shared base supplies the class number and the text arguments.
 */
#include "game/effects/class_bonus_effects.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"
#include "game/items/item_catalogue.h"

namespace game {

// ---- WeaponClassEffect

std::span<const RecordField<WeaponClassEffect>> WeaponClassEffect::fields() {
    using W = WeaponClassEffect;
    // A class is a class's number; anything else leaves the effect with none.
    static constexpr RecordField<W> FIELDS[] = {
        field<&W::weapon_class>("weapon_class", record_fields::AUTHORED),
        field<&W::stat_displayed_name>("stat_displayed_name", record_fields::AUTHORED),
        field<&W::stat_name>("stat_name", record_fields::AUTHORED),
    };
    return FIELDS;
}

// The optional is tested before it is read; -1 is the same "none" that the entries start with.
int64_t WeaponClassEffect::weapon_class_number() const {
    return weapon_class ? static_cast<int64_t>(*weapon_class) : -1;
}

// Needs `context.text` but no run, so the text can be written outside one. With no class set, the
// class text is looked up with -1.
std::vector<std::string> WeaponClassEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    return {std::to_string(value), text.tr(TextFormatter::upper(stat_displayed_name)),
            text.tr(ItemCatalogue::get_weapon_class_text(static_cast<int>(weapon_class_number())))};
}

// ---- ClassBonusEffect

std::span<const RecordField<ClassBonusEffect>> ClassBonusEffect::fields() {
    using S = ClassBonusEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::percent>("percent", record_fields::AUTHORED),
    };
    return FIELDS;
}

ClassBonusEntry ClassBonusEffect::entry() const {
    // Filled by position: the order has to follow the members of ClassBonusEntry.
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

// ---- ClassDamageEffect

ClassDamageEntry ClassDamageEffect::entry() const {
    // The last position holds the shown stat's name, where the bonus entry has `percent`.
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

}  // namespace game
