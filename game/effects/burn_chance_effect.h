#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/burning_data.h"
#include "game/effects/fielded_effect.h"

namespace game {

// Adds its burning to the run's global burning ("burn_chance"), which weapons without a burning
// of their own use; taking it off subtracts it again.
class BurnChanceEffect : public FieldedEffect<BurnChanceEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<BurnChanceEffect>> fields();
    static constexpr std::string_view ID = "burn_chance";

    std::shared_ptr<BurningData> burning_data;  // none until authored

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // From the burning the weapon service computes for `burning_data` as the global burning:
    // its chance in percent, damage and duration, then the elemental damage icon.
    std::vector<std::string> get_args(const EffectContext& context) const override;

private:
    // The run's global burning, or null (with a line) when the table holds none.
    static BurningData* global_burning(RunRules& run);
};

}  // namespace game
