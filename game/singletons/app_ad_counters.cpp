// App's daily counters of the currency shop's free diamonds and free gold by rewarded ad.
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"

namespace game {

bool App::can_get_diamond_by_ad() const {
    const PlayerData* players = this->players();
    return players && players->getPlayer().ad_diamond_count < MAX_DIAMOND_AD_COUNT;
}

void App::set_diamond_ad() {
    PlayerData* players = this->players();
    if (!players) return;
    ++players->getPlayer().ad_diamond_count;
    players->save();
    check_main_shop_redpoint();
}

int64_t App::get_gold_ad_count() const {
    const PlayerData* players = this->players();
    return MAX_GOLD_AD_COUNT - (players ? players->getPlayer().ad_gold_count : 0);
}

void App::set_gold_ad_count() {
    PlayerData* players = this->players();
    if (!players) return;
    ++players->getPlayer().ad_gold_count;
    players->save();
}

}  // namespace game
