#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"

namespace game {

// Raises (or, with a negative value, lowers) by value percent the gain of every stat of
// `stats_modified`: every reading of those stats grows or shrinks with it.
class StatGainsModificationEffect : public FieldedEffect<StatGainsModificationEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<StatGainsModificationEffect>> fields();
    static constexpr std::string_view ID = "stat_gains_modifications";

    std::string stat_displayed;  // the name the text gives the stats
    std::vector<std::string> stats_modified;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The name of `stat_displayed`, the size of the value.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
