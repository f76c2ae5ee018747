#include "game/singletons/reward_manger.h"

#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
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

void RewardManger::gain_reward_by_id(int64_t reward_id, int64_t amount, bool save, bool play_anim) {
    auto* app = service<App>(*this);
    if (!app) return;
    const int64_t first_piece = App::FIRST_PIECE_REWARD_ID;
    const int64_t first_character = App::FIRST_CHARACTER_REWARD_ID;
    const double first_id = App::DEFAULT_CHARACTER_ID;
    if (app->add_currency_by_reward_id(reward_id, amount, play_anim)) {
        // Gold and diamonds, saved as they are gained.
    } else if (reward_id == REWARD_ID_POWER) {
        app->add_power_direct(amount);
    } else if (reward_id == REWARD_ID_TALENT) {
        app->add_talent(amount);
    } else if (reward_id == REWARD_ID_LOTTERY_KEY) {
        if (auto* counters = service<CustomData>(*this)) counters->gatcha_keys_count.add(amount);
    } else if (reward_id == App::REWARD_ID_PIECE_RAN) {
        app->add_chracter_pieces(app->ran_character_piece(), amount);
    } else if (reward_id >= first_piece &&
               reward_id <= first_piece + LAST_GRANTED_CHARACTER_OFFSET) {
        app->add_chracter_pieces(first_id + static_cast<double>(reward_id - first_piece), amount);
    } else if (reward_id == App::REWARD_ID_CHARACTER_RAN) {
        app->character_evoluation_direct(app->ran_character());
    } else if (reward_id >= first_character &&
               reward_id <= first_character + LAST_GRANTED_CHARACTER_OFFSET) {
        app->character_evoluation_direct(first_id +
                                         static_cast<double>(reward_id - first_character));
    } else {
        engine_of(*this).log().warn("rewards: nothing is granted for the reward id " +
                                    std::to_string(reward_id));
    }
    if (!save) return;
    if (auto* players = service<PlayerData>(*this)) players->save();
}

}  // namespace game
