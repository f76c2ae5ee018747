#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

class OtherData;

// The role packs' offers: when each offer started and was last shown, kept as counters of the
// other data's role pack record (every setter saves it), and whether each is on offer now. The
// packs' grants are PurchaseGrants'. A start stamp of 0 means the offer has not started.
class RolePacks : public engine::Node {
public:
    static constexpr std::string_view ROLE_PACK_SHOW_TIME = "role_pack_show_time";
    static constexpr std::string_view ROLE_PACK_TIMESTAMP = "role_pack_timestamp";
    static constexpr std::string_view ROLE_PACK_4_TIMESTAMP = "role_pack_4_timestamp";
    static constexpr std::string_view ROLE_PACK_4_SHOW_TIME = "role_pack_4_show_time";
    // Role pack 4 is on offer for two hours.
    static constexpr int64_t ROLE_PACK_4_DURATION = 2 * MetaTime::UNIX_HOUR;

    RolePacks() : engine::Node("RolePacks") {}

    // ---- the offer of packs 1 to 3 once a day
    void set_last_show_time();  // now
    int64_t get_last_show_time() const;
    void reset_last_show_time();  // back to 0, so the offer may show again (the daily refresh)

    int64_t get_role_pack_start_time() const;
    int64_t get_role_pack_4_start_time() const;
    int64_t get_role_pack_4_end_time() const {
        return get_role_pack_4_start_time() + ROLE_PACK_4_DURATION;
    }
    void set_role_pack_start();             // now
    void set_role_pack_4_start();           // now
    void set_role_pack_4_last_show_time();  // now: the title screen is to show the pack-4 offer
    int64_t get_role_pack_4_last_show_time() const;
    void reset_role_pack_4_last_show_time();  // back to 0: shown
    // Packs 1 to 3: started and one of them unbought. Pack 4: started, unbought and within its
    // two hours (a clock set before its start is not within them).
    bool is_role_pack_1_3_active() const;
    bool is_role_pack_4_active() const;

private:
    OtherData* other_data() const;
    int64_t now() const;

    CachedService<MetaClock> clock_;
    CachedService<OtherData> other_data_;
};

}  // namespace game
