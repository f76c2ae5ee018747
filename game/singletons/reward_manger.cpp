#include "game/singletons/reward_manger.h"

#include "game/singletons/app.h"
#include "game/singletons/service_access.h"

namespace game {

void RewardManger::play_anim_with_index(int64_t index, int64_t num) {
    auto* app = service<App>(*this);
    if (!app) return;
    switch (index) {
        case INDEX_EXP: app->player_exper_event.emit(num); break;
        case INDEX_GOLD: app->gold_changed_event.emit(num); break;
        case INDEX_DIAMOND: app->diamond_changed_event.emit(num); break;
        case INDEX_POWER: app->power_modify_event.emit(num); break;
        default: break;
    }
}

bool RewardManger::play_anim_by_reward_id(int64_t id, int64_t num) {
    if (id == App::REWARD_ID_GOLD) {
        play_anim_with_index(INDEX_GOLD, num);
        return true;
    }
    if (id == App::REWARD_ID_DIAMOND) {
        play_anim_with_index(INDEX_DIAMOND, num);
        return true;
    }
    return false;
}

}  // namespace game
