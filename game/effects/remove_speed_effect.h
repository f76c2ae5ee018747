#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect.h"

namespace game {

// Each hit of the player takes value percent of an enemy's maximum speed, up to `max_removed`
// percent. The pair at "remove_speed" holds the sum of the values held and the most that may be
// removed: the `max_removed` of the latest speed-removal effect still held, 0 when none is.
class RemoveSpeedEffect : public Effect {
public:
    static constexpr std::string_view ID = "remove_speed";

    int64_t max_removed = 20;

    std::string get_id() const override { return std::string(ID); }
    void apply(RunData& run) override;
    void unapply(RunData& run) override;
    void restore_contribution(RunData& run) override;
    // The value, `max_removed`.
    std::vector<std::string> get_args(const Text& text) const override;
    engine::Dictionary serialize() const override;
    void deserialize_and_merge(const engine::Dictionary& saved) override;
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
