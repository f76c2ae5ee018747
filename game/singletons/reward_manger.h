#pragma once

#include <cstdint>

#include "engine/core/node.h"

namespace game {

// The reward service. What it holds for now is the start of the fly-ins: a gain of experience,
// gold, diamonds or power is made visible by its icons flying to the top bar, and a landed
// flight announces the gain through App's signal of its kind, which the top bar counts up from.
// Until the flying icons are drawn, the announcement comes at once, as a landed flight's would.
//
// It reaches App only when a flight starts; it starts after App, as the grants by reward id that
// will join it read App's tables when they start.
class RewardManger : public engine::Node {
public:
    // The fly-ins, by the App signal each ends with.
    static constexpr int64_t INDEX_EXP = 0;      // player_exper_event
    static constexpr int64_t INDEX_GOLD = 1;     // gold_changed_event
    static constexpr int64_t INDEX_DIAMOND = 2;  // diamond_changed_event
    static constexpr int64_t INDEX_POWER = 3;    // power_modify_event

    // Reward ids App does not name.
    static constexpr int64_t REWARD_ID_POWER = 13000;
    static constexpr int64_t REWARD_ID_TALENT = 14000;
    static constexpr int64_t REWARD_ID_LOTTERY_KEY = 15000;
    // The characters whose pieces and selves are granted: 10001 + k for k up to this.
    static constexpr int64_t LAST_GRANTED_CHARACTER_OFFSET = 8;

    RewardManger() : engine::Node("RewardManger") {}

    // Flies `num` of the index's kind, then announces `num`; an index outside 0 to 3 does
    // nothing.
    void play_anim_with_index(int64_t index, int64_t num);
    // Gold (10000) and diamonds (11000) fly and answer true; any other id answers false.
    bool play_anim_by_reward_id(int64_t id, int64_t num);

    // Grants `amount` of a reward id through App: gold, diamonds, power, talent points, lottery
    // keys, random pieces (all to one drawn character), a character's pieces, and a quality step
    // of a drawn or a named character (the amount is not used). The quick patrols, which come
    // with the patrol income, and unknown ids grant nothing, with a line. Saves the player
    // record when `save`.
    void gain_reward_by_id(int64_t reward_id, int64_t amount, bool save, bool play_anim = true);
};

}  // namespace game
