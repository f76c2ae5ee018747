/*
 * Gathers the services that effects need into one `EffectContext`, looked up from a node.
 */
#include "game/singletons/effect_context_source.h"

#include "engine/engine.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game {

EffectContext effect_context(const engine::Node& any) {
    // The log is reached through the engine, so a node outside a tree gets null for it.
    return {service<Text>(any),          service<RunData>(any),
            service<WeaponScaling>(any), service<Utils>(any),
            service<ItemService>(any),   any.is_inside_tree() ? &engine_of(any).log() : nullptr};
}

EffectContext effect_context(RunData& run) {
    // The cast picks the node overload; passing `run` itself would make this function call itself
    // without end.
    EffectContext context = effect_context(static_cast<const engine::Node&>(run));
    context.run = &run;
    return context;
}

}  // namespace game
