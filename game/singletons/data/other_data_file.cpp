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
    const bool older_form = file.line_count() >= OTHER_DATA_OLDEST_LINE_COUNT;
    for (size_t n = 1; n <= OTHER_DATA_LINE_COUNT; ++n) {
        engine::Variant v;
        const LineState state = file.json(n, v);
        const Keys keys = LINE_KEYS[n - 1];
        if (state == LineState::VALUE &&
            (keys.empty() ? v.is_dictionary() : is_stored_record(v, keys))) {
            out.records_[n - 1] = std::move(v);
            out.holds_[n - 1] = true;
        } else {
            out.holds_[n - 1] =
                state == LineState::ABSENT && n > OTHER_DATA_OLDEST_LINE_COUNT && older_form;
        }
    }
    return out;
}

bool OtherDataLines::whole() const {
    return read_error_ == engine::Error::OK &&
           std::all_of(holds_.begin(), holds_.end(), [](bool held) { return held; });
}

bool OtherDataLines::is_repeat(size_t n) {
    return n == FUND_LINE + REPEAT_OFFSET || n == SEVEN_DAY_LINE + REPEAT_OFFSET;
}

bool OtherDataLines::has_record(size_t n) const {
    if (has_repeat(n))
        return !records_[n - 1].is_nil() || !records_[n - 1 + REPEAT_OFFSET].is_nil();
    return holds(n);
}

void OtherDataLines::take_record(size_t n, const OtherDataLines& other) {
    records_[n - 1] = other.records_[n - 1];
    holds_[n - 1] = other.holds_[n - 1];
    if (has_repeat(n)) {
        records_[n - 1 + REPEAT_OFFSET] = other.records_[n - 1 + REPEAT_OFFSET];
        holds_[n - 1 + REPEAT_OFFSET] = other.holds_[n - 1 + REPEAT_OFFSET];
    }
}

}  // namespace game
