/*
 * Binds the counters to the game's files and log when the node becomes ready, which also loads
 * their stored values.
 */
#include "game/singletons/data/custom_data.h"

#include "engine/engine.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/service_access.h"

namespace game {

void CustomData::_ready() {
    // A counter left out of this list is never bound, so its changes would stay in memory and be
    // lost at exit.
    CustomDataIntValue* counters[] = {
        &accumulated_ad_rewards,
        &completed_daily_tasks,
        &partrol_counter,
        &partrol_timestamp,
        &autocombine_offers_count,
        &revives_count,
        &gatcha_counter,
        &gatcha_keys_count,
        &gatcha_timestamp,
        &gatcha_active_tab_index,
        &gatcha_ad_view_available,
        &gatcha_offer_viewed,
        &gatcha_offer_received,
        &start_reward_gained,
        &currency_shop_chest_offer_available,
        &currency_shop_free_chest_available,
    };
    // The folder is opened once and all counters share the answer; without the service they live
    // in memory.
    auto* folder = service<SaveFolder>(*this);
    const FolderAccess access =
        folder ? folder->open(CustomDataIntValue::FOLDER) : FolderAccess::NONE;
    for (CustomDataIntValue* counter : counters)
        counter->init(engine_of(*this).files(), engine_of(*this).log(), access);
}

}  // namespace game
