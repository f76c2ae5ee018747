#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"

namespace game {

// A plain number at `key` whose text names a stat and the weapons that gain from it.
class WeaponGainEffect : public FieldedEffect<WeaponGainEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<WeaponGainEffect>> fields();
    static constexpr std::string_view ID = "weapon_gain";

    std::string stat;             // the stat the text names
    std::string weapon_modified;  // what the text says gains

    std::string get_id() const override { return std::string(ID); }
    // The value, the names of `stat` and `weapon_modified`.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
