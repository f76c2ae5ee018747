#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effects_table.h"
#include "game/effects/fielded_effect.h"

namespace game {

// Caps the player's maximum health ("hp_cap"): at value, or with `set_cap_to_current_max_hp` at
// the maximum health of the moment it is applied. Taking it off puts back the cap of the latest
// health-cap effect still held, or no cap (NO_CAP) when none is left.
class HpCapEffect : public FieldedEffect<HpCapEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<HpCapEffect>> fields();
    static constexpr std::string_view ID = "hp_cap";
    static constexpr int64_t NO_CAP = rules::HP_CAP.start;
    // Caps from here on are shown as the current maximum health instead.
    static constexpr int64_t SHOWN_CAP_LIMIT = 9999;

    bool set_cap_to_current_max_hp = false;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // A cap taken from the maximum health of its moment is taken to be the cap in force.
    void restore_contribution(RunRules& run) override;
    // The cap in force, or the current maximum health while the cap is SHOWN_CAP_LIMIT or more.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
