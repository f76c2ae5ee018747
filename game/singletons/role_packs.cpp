/*
 * Stores the role pack offers' time stamps in the other data's role pack record and derives from
 * them whether an offer is open. Setters stamp the current time or 0 and save at once; getters
 * read the same counters back. Without the other data, setters do nothing and getters answer 0,
 * which the activity checks treat as not started.
 */
#include "game/singletons/role_packs.h"

#include "game/singletons/data/other_data.h"
#include "game/singletons/purchase_grants.h"

namespace game {

OtherData* RolePacks::other_data() const { return other_data_.get(*this); }

// Without a clock this is 0, so a start stamped then still reads as not started, and pack 4 counts
// as closed.
int64_t RolePacks::now() const {
    const MetaClock* clock = clock_.get(*this);
    return clock ? clock->now() : 0;
}

void RolePacks::set_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_SHOW_TIME, now());
    other->save();
}

int64_t RolePacks::get_last_show_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_SHOW_TIME) : 0;
}

void RolePacks::reset_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_SHOW_TIME, 0, true);
    other->save();
}

int64_t RolePacks::get_role_pack_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_TIMESTAMP) : 0;
}

int64_t RolePacks::get_role_pack_4_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_4_TIMESTAMP) : 0;
}

void RolePacks::set_role_pack_start() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_TIMESTAMP, now(), true);
    other->save();
}

void RolePacks::set_role_pack_4_start() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_TIMESTAMP, now(), true);
    other->save();
}

// Unlike the show time of packs 1 to 3, which records a showing, a stamp here marks one still to
// come.
void RolePacks::set_role_pack_4_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_SHOW_TIME, now(), true);
    other->save();
}

int64_t RolePacks::get_role_pack_4_last_show_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_4_SHOW_TIME) : 0;
}

void RolePacks::reset_role_pack_4_last_show_time() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_RolePackInfo().set_stat_event(ROLE_PACK_4_SHOW_TIME, 0, true);
    other->save();
}

// These packs have no end time: once started, the offer lasts until all three purchase counters
// are above or below 0. With packs 1 and 2 bought and 3 not, it is still active.
bool RolePacks::is_role_pack_1_3_active() const {
    OtherData* other = other_data();
    if (!other || get_role_pack_start_time() <= 0) return false;
    const AchievementInfo& packs = other->get_RolePackInfo();
    for (std::string_view pack :
         {PurchaseGrants::ROLE_PACK_1, PurchaseGrants::ROLE_PACK_2, PurchaseGrants::ROLE_PACK_3}) {
        if (packs.get_stat_event(pack) == 0) return true;
    }
    return false;
}

bool RolePacks::is_role_pack_4_active() const {
    OtherData* other = other_data();
    // A clock set back before the start does not open the offer again.
    const int64_t start = get_role_pack_4_start_time();
    // The time is read once, so both ends of the window are tested against the same moment. The
    // start itself is inside the window, the end is not.
    const int64_t at = now();
    return other && other->get_RolePackInfo().get_stat_event(PurchaseGrants::ROLE_PACK_4) == 0 &&
           start > 0 && start <= at && get_role_pack_4_end_time() > at;
}

}  // namespace game
