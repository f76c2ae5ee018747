/*
 * Checks the other-data file line by line and keeps the records that pass, so that failed lines or
 * fields can be filled from a second file read the same way. `read` hands the lines to `parse`,
 * which tests each against its entry in LINE_KEYS; `drop_damaged_fields` then strips fields of the
 * wrong kind. Until that has run, `whole` and `older_form` judge by lines alone.
 */
#include "game/singletons/data/other_data_file.h"

#include <algorithm>
#include <span>

#include "game/singletons/data/achievement_info.h"
#include "game/singletons/data/gift_db_info.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/shop_db_info.h"
#include "game/singletons/data/statistics_info.h"
#include "game/singletons/data/stored_keys.h"
#include "game/singletons/data/test_info.h"
#include "game/singletons/data/tutorial_info.h"
#include "game/singletons/data/zone_info.h"

namespace game {

namespace {

constexpr size_t FUND_LINE = 14;
constexpr size_t SEVEN_DAY_LINE = 15;
constexpr size_t REPEAT_OFFSET = 3;  // lines 17 and 18 repeat lines 14 and 15

bool has_repeat(size_t n) { return n == FUND_LINE || n == SEVEN_DAY_LINE; }

// The keys of each line's record, in line order; none for the mastery and month-card lines.
using Keys = std::span<const StoredKey>;
const std::array<Keys, OTHER_DATA_LINE_COUNT> LINE_KEYS = {
    StatisticsInfo::STORED_KEYS,
    Keys(),
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    ShopDbInfo::STORED_KEYS,
    GiftDbInfo::STORED_KEYS,
    Keys(),
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    TestInfo::STORED_KEYS,
    TutorialInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    ZoneInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
    AchievementInfo::STORED_KEYS,
};

}  // namespace

OtherDataLines OtherDataLines::read(const engine::FileSystem& files, std::string_view path) {
    LineFile file;
    const engine::Error err = LineFile::read(files, path, file);
    // On a failed read no line is held and the error is kept, so `missing` can tell an absent file
    // from an unreadable one.
    if (err != engine::Error::OK) {
        OtherDataLines out;
        out.read_error_ = err;
        return out;
    }
    return parse(file);
}

OtherDataLines OtherDataLines::parse(const LineFile& file) {
    OtherDataLines out;
    out.read_error_ = engine::Error::OK;
    out.line_count_ = file.line_count();
    for (size_t n = 1; n <= OTHER_DATA_LINE_COUNT; ++n) {
        engine::Variant v;
        const LineState state = file.json(n, v);
        const Keys keys = LINE_KEYS[n - 1];
        if (state == LineState::VALUE &&
            (keys.empty() ? v.is_dictionary() : is_stored_record(v, keys))) {
            out.records_[n - 1] = std::move(v);
            out.holds_[n - 1] = true;
        }
    }
    return out;
}

bool OtherDataLines::holds_upto(size_t last) const {
    // The bound is tested before `begin() + last` is formed, which could otherwise run past the
    // array.
    return read_error_ == engine::Error::OK && last <= OTHER_DATA_LINE_COUNT &&
           std::all_of(holds_.begin(), holds_.begin() + last, [](bool held) { return held; });
}

bool OtherDataLines::has_damaged_fields() const {
    return std::any_of(damaged_fields_.begin(), damaged_fields_.end(),
                       [](const std::vector<FieldPath>& fields) { return !fields.empty(); });
}

bool OtherDataLines::whole() const {
    return holds_upto(OTHER_DATA_LINE_COUNT) && !has_damaged_fields();
}

// The accepted lengths are 16 and 14 + 3 + 1 = 18; a file of 17 lines fails even when each of them
// holds its record.
bool OtherDataLines::older_form() const {
    // The older versions ended after the zone progress, then after the repeats.
    return (line_count_ == OTHER_DATA_OLDEST_LINE_COUNT ||
            line_count_ == FUND_LINE + REPEAT_OFFSET + 1) &&
           holds_upto(line_count_) && !has_damaged_fields();
}

void OtherDataLines::drop_damaged_fields(
    const std::array<engine::Variant, OTHER_DATA_LINE_COUNT>& forms) {
    for (size_t n = 1; n <= OTHER_DATA_LINE_COUNT; ++n) {
        // The `game::` prefix is needed: inside the class the bare name finds this method and
        // hides the free function.
        damaged_fields_[n - 1] = game::drop_damaged_fields(records_[n - 1], forms[n - 1]);
    }
}

// The entry in `damaged_fields_` stays after a field is filled in, so `whole` still reports
// damage.
bool OtherDataLines::take_field(size_t n, const FieldPath& field, const OtherDataLines& other) {
    if (!other.holds(n)) return false;
    const engine::Variant* value = find_field(other.records_[n - 1], field);
    if (!value) return false;
    set_field(records_[n - 1], field, *value);
    return true;
}

bool OtherDataLines::is_repeat(size_t n) {
    return n == FUND_LINE + REPEAT_OFFSET || n == SEVEN_DAY_LINE + REPEAT_OFFSET;
}

bool OtherDataLines::has_record(size_t n) const {
    if (has_repeat(n))
        return !records_[n - 1].is_nil() || !records_[n - 1 + REPEAT_OFFSET].is_nil();
    return holds(n);
}

// The line and its repeat move together, even where one of them is null in `other`, so both have
// the same source. `line_count_` and `read_error_` still describe this file.
void OtherDataLines::take_record(size_t n, const OtherDataLines& other) {
    records_[n - 1] = other.records_[n - 1];
    holds_[n - 1] = other.holds_[n - 1];
    damaged_fields_[n - 1] = other.damaged_fields_[n - 1];
    if (has_repeat(n)) {
        const size_t repeat = n - 1 + REPEAT_OFFSET;
        records_[repeat] = other.records_[repeat];
        holds_[repeat] = other.holds_[repeat];
        damaged_fields_[repeat] = other.damaged_fields_[repeat];
    }
}

}  // namespace game
