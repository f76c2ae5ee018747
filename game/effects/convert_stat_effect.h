#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"

namespace game {

// At every wave's end, `pct_converted` percent of the stat `key` ("materials": the run's gold)
// is taken in chunks of `value` (above 0), each chunk adding `to_value` to `to_stat`
// ("materials": gold). The effect puts itself into the list at `effect_key`, where the end of
// the wave finds it.
class ConvertStatEffect : public FieldedEffect<ConvertStatEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<ConvertStatEffect>> fields();
    static constexpr std::string_view ID = "convert_stat";

    std::string effect_key;
    double pct_converted = 1.0;
    std::string to_stat = "stat_max_hp";
    int64_t to_value = 1;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The percentage, the names of `key` and `to_stat`, the chunk, what a chunk adds.
    std::vector<std::string> get_args(const EffectContext& context) const override;
    // Its fields, and a line when the chunk is not above 0.
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
