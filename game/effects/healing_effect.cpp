/*
 * Turns a healing value and the run's healing bonus into one immediate heal, leaving no record to
 * undo.
 */
#include "game/effects/healing_effect.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"

namespace game {

void HealingEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    const int64_t bonus = rule_whole(run.effects_table(), rules::CONSUMABLE_HEAL);
    // A value of 3 with a bonus of -5 gives -2, which is raised to 1.
    run.heal(std::max<int64_t>(1, value + bonus));
}

std::shared_ptr<Effect> HealingEffect::duplicate() const {
    auto copy = std::make_shared<HealingEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
