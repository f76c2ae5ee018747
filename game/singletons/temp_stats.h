#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/data/stat_keys.h"
#include "game/singletons/service_access.h"

namespace game {

class RunData;

// The temporary layer of the sixteen base stats: bonuses that last at most one wave (while the
// player stands still, when it is hurt, every few seconds of a wave). Each reading is scaled by
// the stat's gain and cut to a whole number.
class TempStats : public engine::Node {
public:
    TempStats() : TempStats("TempStats") {}

    // Every stat back to 0.
    virtual void reset();
    // Add or subtract, then tell the listeners; a key outside the sixteen is ignored.
    void add_stat(std::string_view stat_name, int64_t value);
    void remove_stat(std::string_view stat_name, int64_t value);
    // The stored value times the run's gain of the stat, cut toward zero; 0 for other keys.
    int64_t get_stat(std::string_view stat_name) const;
    // The stored value, without the gain.
    int64_t stored(std::string_view stat_name) const;

    // The player unit of the current wave, set by the run scene.
    engine::Handle<engine::Node> player;

    engine::Signal<std::string, int64_t> temp_stat_updated;

protected:
    explicit TempStats(std::string name) : engine::Node(std::move(name)) {}
    virtual void emit_updated(const std::string& stat_name, int64_t value) {
        temp_stat_updated.emit(stat_name, value);
    }
    RunData* run() const { return run_.get(*this); }

private:
    std::array<int64_t, BASE_STAT_KEYS.size()> stats_{};
    CachedService<RunData> run_;
};

}  // namespace game
