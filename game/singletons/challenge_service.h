#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/challenges/challenge_data.h"

namespace game {

// The older challenge list, listed in res://singletons/challenge_service.json. It is still read
// as data (goal values, what unlocks an entry); completing one of its challenges does nothing.
class ChallengeService : public engine::Node {
public:
    static constexpr std::string_view LIST_PATH = "res://singletons/challenge_service.json";

    ChallengeService() : engine::Node("ChallengeService") {}

    std::vector<std::shared_ptr<ChallengeData>> challenges;

    // The challenge with that `my_id`, or null.
    std::shared_ptr<ChallengeData> get_chal(std::string_view my_id) const;
    // The first challenge of that reward type whose reward has the same `my_id`, or null.
    std::shared_ptr<ChallengeData> find_challenge_from_reward(RewardType reward_type,
                                                              const ItemParentData& reward) const;
    // Does nothing: no challenge of this list ever becomes completed.
    void complete_challenge(std::string_view chal_id) const;
    void complete_all_challenges() const;
    // Compares the lifetime counters with the survivor, gatherer and lumberjack challenges and
    // completes those reached (which, as above, does nothing).
    void check_counted_challenges() const;

protected:
    void _ready() override;
};

}  // namespace game
