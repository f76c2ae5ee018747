#include "game/effects/healing_effect.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/singletons/run_data.h"

namespace game {

void HealingEffect::apply(RunData& run) {
    const int64_t bonus = rule_whole(run.effects, rules::CONSUMABLE_HEAL);
    run.healing_effect.emit(std::max<int64_t>(1, value + bonus));
}

std::shared_ptr<Effect> HealingEffect::duplicate() const {
    auto copy = std::make_shared<HealingEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
