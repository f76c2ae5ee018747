#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect_entries.h"
#include "game/effects/fielded_effect.h"

namespace game {

// A linked stat: `key` rises by value for every `nb_stat_scaled` (above 0) of `stat_scaled` (a
// stat, or "materials" for the run's gold). Puts [key, value, stat_scaled, nb_stat_scaled] into
// "stat_links", which the linked stats read.
class GainStatForEveryStatEffect : public FieldedEffect<GainStatForEveryStatEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<GainStatForEveryStatEffect>> fields();
    // Its fields, and a line when the step is not above 0.
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
    static constexpr std::string_view ID = "gain_stat_for_every_stat";

    int64_t nb_stat_scaled = 0;
    std::string stat_scaled;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The value, the name of `key`, the step, the name of the scaled stat, the current bonus.
    std::vector<std::string> get_args(const EffectContext& context) const override;

    // What the link gives now: value x (the scaled amount / the step), rounded down; with the
    // gold, whole numbers divided. 0 while the step is not above 0.
    int64_t current_bonus(const RunRules& run) const;

private:
    StatLinkEntry entry() const;
};

}  // namespace game
