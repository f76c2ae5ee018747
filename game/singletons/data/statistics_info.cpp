/*
 * Binds the members of the record to their stored keys in one table that serves both directions:
 * serialize() hands it to the helper that writes the fields, and deserialize_and_merge() hands it
 * to the one that reads them back. A member without an entry, such as showProperticesGuide, is
 * neither saved nor loaded. The number of entries is part of the table's type, so a new field
 * needs the count raised with it.
 */
#include "game/singletons/data/statistics_info.h"

#include "game/data/record_fields.h"

namespace game {

namespace {

using S = StatisticsInfo;

// The stored fields in their stored order.
constexpr std::array<RecordField<S>, 21> FIELDS = {{
    whole_field<&S::activeDay>("activeDay"),
    whole_field<&S::activeMorningDay>("activeMorningDay"),
    whole_field<&S::totalDay>("totalDay"),
    whole_field<&S::totalMorningDay>("totalMorningDay"),
    whole_field<&S::firstStmap>("firstStmap"),
    whole_field<&S::firstMorningStmap>("firstMorningStmap"),
    whole_field<&S::loginStmap>("loginStmap"),
    whole_field<&S::lastStmap>("lastStmap"),
    whole_field<&S::nextDayStmap>("nextDayStmap"),
    whole_field<&S::nextMorningStmap>("nextMorningStmap"),
    flag_field<&S::extraMorningDay>("extraMorningDay"),
    whole_field<&S::seven_day_start_stamp>("seven_day_start_stamp"),
    whole_field<&S::seven_day_lack_morningDay>("seven_day_lack_morningDay"),
    whole_field<&S::max_Difficulty>("max_Difficulty"),
    whole_field<&S::max_character>("max_character"),
    flag_field<&S::gain_gift_piece>("gain_gift_piece"),
    whole_field<&S::task_challenge_daily>("task_challenge_daily"),
    whole_field<&S::today_login_count>("today_login_count"),
    whole_field<&S::today_play_ad_gold_cave>("today_play_ad_gold_cave"),
    flag_field<&S::newDay>("newDay"),
    flag_field<&S::newMorning>("newMorning"),
}};

}  // namespace

engine::Dictionary StatisticsInfo::serialize() const { return serialize_fields(*this, FIELDS); }

void StatisticsInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    merge_fields(*this, stored, FIELDS);
}

}  // namespace game
