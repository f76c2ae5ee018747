#pragma once

#include "engine/core/node.h"
#include "game/singletons/data/achievement_info.h"
#include "game/singletons/data/mastery_info.h"
#include "game/singletons/data/zone_info.h"

namespace game {

// Holds the records of the other-data file in memory: mastery, challenge counters and the
// shared zone progress.
class OtherData : public engine::Node {
public:
    OtherData() : engine::Node("OtherData") {}

    MasteryInfo& get_MasteryInfo() { return mastery_info_; }
    AchievementInfo& get_ChallengeInfo() { return challenge_info_; }
    ZoneInfo& get_ZoneInfo() { return zone_info_; }

private:
    MasteryInfo mastery_info_;
    AchievementInfo challenge_info_;
    ZoneInfo zone_info_;
};

}  // namespace game
