// App's role-pack offers: their start stamps and showings, kept as counters of the role pack
// record; every setter saves the other data.
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"

namespace game {

// Zero stands for an offer that has not started, and is also the answer when there is no other
// data.
int64_t App::get_role_pack_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_TIMESTAMP) : 0;
}

int64_t App::get_role_pack_4_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_4_TIMESTAMP) : 0;
}

// Stamps the current time at each call; whether the offer already runs is for the caller to check.
void App::set_role_pack_start() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_TIMESTAMP, get_unix_timestamp(), true);
    other->save();
}

void App::set_role_pack_4_start() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_TIMESTAMP, get_unix_timestamp(), true);
    other->save();
}

void App::set_role_pack_4_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_SHOW_TIME, get_unix_timestamp(), true);
    other->save();
}

int64_t App::get_role_pack_4_last_show_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_4_SHOW_TIME) : 0;
}

// Writes 0, the value get_role_pack_4_last_show_time also gives when there is no other data.
void App::reset_role_pack_4_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_SHOW_TIME, 0, true);
    other->save();
}

// The three packs share one start stamp and form one offer. It stays active while at least one
// pack's counter is 0: with counters 1, 1 and 0 it is active, with 1, 1 and 1 it is over. No end
// time is checked here.
bool App::is_role_pack_1_3_active() const {
    OtherData* other = other_data();
    if (!other || get_role_pack_start_time() <= 0) return false;
    const AchievementInfo& packs = other->get_RolePackInfo();
    for (std::string_view pack : {ROLE_PACK_1, ROLE_PACK_2, ROLE_PACK_3}) {
        if (packs.get_stat_event(pack) == 0) return true;
    }
    return false;
}

// Unlike the offer of packs 1 to 3, this one also runs out by time. An end time equal to now
// already counts as over, and an offer without a start stamp is inactive whatever its end time.
bool App::is_role_pack_4_active() const {
    OtherData* other = other_data();
    return other && other->get_RolePackInfo().get_stat_event(ROLE_PACK_4) == 0 &&
           get_role_pack_4_start_time() > 0 && get_role_pack_4_end_time() > get_unix_timestamp();
}

}  // namespace game
