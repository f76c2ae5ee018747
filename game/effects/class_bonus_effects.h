#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect_entries.h"
#include "game/effects/fielded_effect.h"
#include "game/items/item_enums.h"

namespace game {

// What the two weapon-class effects share: a class, the weapon-number field they name and the
// stat whose name their text shows. Neither writes these to its stored form: only the fields of
// the base effect are saved.
class WeaponClassEffect : public EffectFields<WeaponClassEffect> {
public:
    // Its own fields, authored only.
    static std::span<const RecordField<WeaponClassEffect>> fields();
    std::optional<WeaponClass> weapon_class;  // none until authored
    std::string stat_displayed_name = "stat_damage";
    std::string stat_name = "damage";  // a field of the weapon numbers

    // The class as the table's entries hold it: its number, -1 for none.
    int64_t weapon_class_number() const;
    // The value, the shown stat's name, the class's name.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

// Weapons of the class get the value added to a field of their numbers; with `percent`, the
// field times 1 + value / 100; on "lifesteal" without it, value / 100 added. Puts the quadruple
// [class, field, value, percent] into "weapon_class_bonus".
class ClassBonusEffect : public FieldedEffect<ClassBonusEffect, WeaponClassEffect> {
public:
    // Its own fields, authored only.
    static std::span<const RecordField<ClassBonusEffect>> fields();
    static constexpr std::string_view ID = "class_bonus";

    bool percent = false;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;

private:
    ClassBonusEntry entry() const;
};

// Puts [class, field, value, shown stat] into "weapon_class_damage", which no rule reads: a
// card's line about a class bonus that another effect gives.
class ClassDamageEffect : public DuplicableAs<ClassDamageEffect, WeaponClassEffect> {
public:
    static constexpr std::string_view ID = "class_damage";

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;

private:
    ClassDamageEntry entry() const;
};

}  // namespace game
