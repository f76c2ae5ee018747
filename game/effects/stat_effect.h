#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect_entries.h"
#include "game/effects/fielded_effect.h"

namespace game {

// Puts the pair [key, value] into the list at `effect_key`: stats while standing still, when
// hurt, stacking over a wave or gained at its end, chances of a material on a critical kill,
// and the per-weapon bonus lists.
class StatEffect : public FieldedEffect<StatEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<StatEffect>> fields();
    static constexpr std::string_view ID = "stat";

    std::string effect_key;  // the list of the effects table

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The value, the name of `key`.
    std::vector<std::string> get_args(const EffectContext& context) const override;

private:
    StatEntry entry() const;
};

}  // namespace game
