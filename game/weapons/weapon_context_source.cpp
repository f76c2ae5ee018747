/*
 * Looks up a weapon's services from one node and bundles the borrowed pointers in a WeaponContext.
 */
#include "game/weapons/weapon_context_source.h"

#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_service.h"

namespace game {

WeaponContext weapon_context(const engine::Node& any) {
    const ProgressData* progress = service<ProgressData>(any);
    // Filled by position, so this order must follow the order of WeaponContext's fields.
    return {service<RunData>(any), service<WeaponService>(any), service<Utils>(any),
            service<SoundManager>(any), progress ? &progress->settings : nullptr};
}

}  // namespace game
