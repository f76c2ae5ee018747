/*
 * Clears the layer's bonuses and rebuilds them from the run's stat links, each adding its amount
 * once per `per` units of its source; with no run the layer stays empty.
 */
#include "game/singletons/linked_stats.h"

#include "engine/math/rounding.h"
#include "game/effects/effects_table.h"
#include "game/singletons/run_data.h"

namespace game {

void LinkedStats::reset() {
    TempStats::reset();
    update_on_gold_chance = false;
    RunData* r = run();
    if (!r) return;
    // A copy: raising a stat tells listeners, which may change the table.
    for (const StatLinkEntry& link : rule_entries(r->effects, rules::STAT_LINKS)) {
        const std::string& raised = link.stat;
        const auto amount = static_cast<double>(link.value);
        const std::string& scaled = link.scaled_stat;
        const int64_t per = link.per;
        double add = 0.0;
        // Materials count in whole steps: amount 2 per 5 with 23 held adds 2 × 4 = 8. A stat keeps
        // its fraction until `to_whole`.
        if (scaled == "materials") {
            update_on_gold_chance = true;
            add = amount * static_cast<double>(engine::whole_div(r->gold, per));
        } else if (per != 0) {
            add = amount * (r->get_stat(scaled) / static_cast<double>(per));
        }
        if (per == 0 || base_stat_index(raised) < 0) continue;
        add_stat(raised, engine::to_whole(add));
    }
}

}  // namespace game
