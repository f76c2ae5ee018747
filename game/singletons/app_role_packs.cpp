// App's role-pack offer stamps, kept as counters of the role pack record.
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"

namespace game {

int64_t App::get_role_pack_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_TIMESTAMP) : 0;
}

int64_t App::get_role_pack_4_start_time() const {
    OtherData* other = other_data();
    return other ? other->get_RolePackInfo().get_stat_event(ROLE_PACK_4_TIMESTAMP) : 0;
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

}  // namespace game
