#pragma once

#include "game/singletons/temp_stats.h"

namespace game {

// The linked layer of the base stats: bonuses derived from another stat or from the materials
// held, per the links of the run's "stat_links" list ([raised stat, amount, scaled stat or
// "materials", per]). Rebuilt from scratch on every `reset`.
class LinkedStats : public TempStats {
public:
    LinkedStats() : TempStats("LinkedStats") {}

    // Recomputes every link from the run's table.
    void reset() override;

    // Set while at least one link scales with the materials held.
    bool update_on_gold_chance = false;

    engine::Signal<std::string, int64_t> linked_stat_updated;

protected:
    void emit_updated(const std::string& stat_name, int64_t value) override {
        linked_stat_updated.emit(stat_name, value);
    }
};

}  // namespace game
