#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect_entries.h"
#include "game/effects/fielded_effect.h"

namespace game {

// Every weapon with the weapon id `weapon_id` gets value added to the field `stat_name` of its
// numbers: puts [weapon_id, stat_name, value] into "weapon_bonus".
class WeaponBonusEffect : public FieldedEffect<WeaponBonusEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<WeaponBonusEffect>> fields();
    static constexpr std::string_view ID = "weapon_bonus";

    std::string weapon_name;  // text key of the weapon's name
    std::string weapon_id;
    std::string stat_displayed_name = "stat_damage";
    std::string stat_name = "damage";  // a field of the weapon numbers

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The value, the shown stat's name, the weapon's name.
    std::vector<std::string> get_args(const EffectContext& context) const override;

private:
    WeaponBonusEntry entry() const;
};

}  // namespace game
