#pragma once

#include "engine/core/node.h"
#include "game/effects/effect_context.h"

namespace game {

class RunData;

// The context of effects, weapon numbers and items, filled from the services of the tree that
// `any` is in (null parts for the services it does not hold).
EffectContext effect_context(const engine::Node& any);
// The same, for the effects that `run` applies: `run` is their run even outside a tree.
EffectContext effect_context(RunData& run);

}  // namespace game
