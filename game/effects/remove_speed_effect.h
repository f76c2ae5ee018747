#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"

namespace game {

// Each hit of the player takes value percent of an enemy's maximum speed, up to `max_removed`
// percent. The pair at "remove_speed" holds the sum of the values held and the most that may be
// removed: the `max_removed` of the latest speed-removal effect still held, 0 when none is.
class RemoveSpeedEffect : public FieldedEffect<RemoveSpeedEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<RemoveSpeedEffect>> fields();
    static constexpr std::string_view ID = "remove_speed";

    int64_t max_removed = 20;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    void restore_contribution(RunRules& run) override;
    // The value, `max_removed`.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
