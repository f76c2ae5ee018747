// The currency shop's daily counters of free diamonds and free gold by rewarded ad, and its red
// point.
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/service_access.h"

namespace game {

// Nothing clamps the result: a count above the maximum gives a negative number, which is why the
// red point check tests for more than 0. Without player data the count is taken as 0.
int64_t Currencies::get_diamond_ad_count() const {
    const PlayerData* players = this->players();
    return MAX_DIAMOND_AD_COUNT - (players ? players->getPlayer().ad_diamond_count : 0);
}

bool Currencies::can_get_diamond_by_ad() const {
    const PlayerData* players = this->players();
    return players && players->getPlayer().ad_diamond_count < MAX_DIAMOND_AD_COUNT;
}

void Currencies::set_diamond_ad() {
    // No limit is tested here, so can_get_diamond_by_ad has to be asked first. The count must rise
    // before the red point check, which reads it back through get_diamond_ad_count.
    PlayerData* players = this->players();
    if (!players) return;
    ++players->getPlayer().ad_diamond_count;
    players->save();
    check_main_shop_redpoint();
}

int64_t Currencies::get_gold_ad_count() const {
    const PlayerData* players = this->players();
    return MAX_GOLD_AD_COUNT - (players ? players->getPlayer().ad_gold_count : 0);
}

// Adds one, whatever the name suggests. The red point is left alone, since its gold part asks the
// shop record and not this counter.
void Currencies::set_gold_ad_count() {
    PlayerData* players = this->players();
    if (!players) return;
    ++players->getPlayer().ad_gold_count;
    players->save();
}

void Currencies::check_main_shop_redpoint() {
    auto* red_points = service<RedPointManager>(*this);
    OtherData* other = service<OtherData>(*this);
    if (!red_points || !other) return;
    const MetaClock* clock = service<MetaClock>(*this);
    const int64_t now = clock ? clock->now() : 0;
    const ShopDbInfo& shop = other->get_ShopDBInfo();
    // One free offer is enough, and the number shown is never a count: two diamond ads left plus
    // free gold still give 1.
    const bool free_offer = shop.is_ad_gold_free(now) || get_diamond_ad_count() > 0 ||
                            shop.ad_chest_isfree(other->get_StatisticsInfo().nextMorningStmap);
    red_points->set_red_point_num(RedPointManager::MAIN_SHOP_BUTTON, free_offer ? 1 : 0);
}

}  // namespace game
