// The daily-state check: the day and morning rollovers of the statistics record.
#include "game/singletons/data/other_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

void OtherData::check_Daily_state(bool is_load) {
    const auto* clock = service<MetaClock>(*this);
    const MetaTime time = clock ? clock->read() : MetaTime{};
    StatisticsInfo& s = statistics_info_;

    if (is_load) {
        s.lastStmap = s.loginStmap;
        s.loginStmap = time.now;
        ++s.today_login_count;
    }

    if (s.nextDayStmap <= time.now) {
        if (s.activeDay == 0) s.firstStmap = time.clock0;
        s.nextDayStmap = time.next_clock0();
        ++s.activeDay;
        s.totalDay = (time.now - s.firstStmap) / MetaTime::UNIX_DAY + 1;
        s.newDay = true;
    } else if (is_load) {
        s.newDay = false;
    }

    if (s.nextMorningStmap <= time.now) {
        // The first check of all, made before that day's 06:00, counts the early hours as a
        // morning day of their own.
        bool first_early_check = false;
        if (s.activeMorningDay == 0) {
            s.firstMorningStmap = time.today_morning();
            if (time.today_morning() > time.now) {
                s.extraMorningDay = true;
                first_early_check = true;
            }
        }
        s.nextMorningStmap = time.next_morning();
        s.totalMorningDay = (time.now - s.firstMorningStmap) / MetaTime::UNIX_DAY + 1 +
                            (s.extraMorningDay && !first_early_check ? 1 : 0);
        s.newMorning = true;
        ++s.activeMorningDay;
        // The daily pack can be bought again and the daily piece offer taken again.
        gift_db_info_.puchased_dialy_gift = false;
        s.gain_gift_piece = false;
    } else if (is_load) {
        s.newMorning = false;
    }

    save();
}

}  // namespace game
