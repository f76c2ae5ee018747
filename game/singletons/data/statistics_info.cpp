#include "game/singletons/data/statistics_info.h"

#include "game/singletons/data/record_fields.h"

namespace game {

namespace {

using S = StatisticsInfo;

// The stored fields in their stored order.
constexpr std::array<RecordField<S>, 21> FIELDS = {{
    whole_field("activeDay", &S::activeDay),
    whole_field("activeMorningDay", &S::activeMorningDay),
    whole_field("totalDay", &S::totalDay),
    whole_field("totalMorningDay", &S::totalMorningDay),
    whole_field("firstStmap", &S::firstStmap),
    whole_field("firstMorningStmap", &S::firstMorningStmap),
    whole_field("loginStmap", &S::loginStmap),
    whole_field("lastStmap", &S::lastStmap),
    whole_field("nextDayStmap", &S::nextDayStmap),
    whole_field("nextMorningStmap", &S::nextMorningStmap),
    flag_field("extraMorningDay", &S::extraMorningDay),
    whole_field("seven_day_start_stamp", &S::seven_day_start_stamp),
    whole_field("seven_day_lack_morningDay", &S::seven_day_lack_morningDay),
    whole_field("max_Difficulty", &S::max_Difficulty),
    whole_field("max_character", &S::max_character),
    flag_field("gain_gift_piece", &S::gain_gift_piece),
    whole_field("task_challenge_daily", &S::task_challenge_daily),
    whole_field("today_login_count", &S::today_login_count),
    whole_field("today_play_ad_gold_cave", &S::today_play_ad_gold_cave),
    flag_field("newDay", &S::newDay),
    flag_field("newMorning", &S::newMorning),
}};

}  // namespace

engine::Dictionary StatisticsInfo::serialize() const { return serialize_fields(*this, FIELDS); }

void StatisticsInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    merge_fields(*this, stored, FIELDS);
}

}  // namespace game
