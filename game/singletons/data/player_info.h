#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The player's progress with one character.
struct CharacterGrow {
    int64_t exper = 0;    // kept, not used by the rules
    int64_t level = 0;    // 0 to 50
    int64_t quality = 0;  // 0 while locked, then 1 to 5
    int64_t pieces = 0;
    int64_t unlock_nums = 0;  // rewarded ads counted toward an ad unlock

    engine::Dictionary serialize() const;
    // "exper" and "level" are taken when not null, the others when present.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

// The player's meta progress: currencies, counters and one growth record per character
// (stored under the character id as text without a fraction, "10001").
struct PlayerInfo {
    int64_t exper = 0;
    int64_t level = 0;
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t talent = 0;
    int64_t quick_partrol_count = 0;
    int64_t quick_partrol_ad_count = 0;
    int64_t partrol_start_time = 0;
    int64_t data_refresh_time = 0;
    int64_t character_id = 0;  // the selected character; 0 until the first start-up
    int64_t gold_challenge = 0;
    int64_t gold_challenge_ad_count = 0;
    bool gold_challenge_unlocked = false;
    int64_t ad_diamond_count = 0;
    int64_t ad_gold_count = 0;
    int64_t play_count = 0;
    int64_t game_end_count = 0;
    int64_t challenge_reward_count = 0;
    int64_t character_gold_upgrade_count = 0;
    KeyedRecords<CharacterGrow> characterGrows;
    // The store transactions already granted, oldest first (PuchaseManager keeps the list).
    std::vector<std::string> granted_transactions;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"exper"},
        {"level"},
        {"gold"},
        {"talent"},
        {"diamond"},
        {"quick_partrol_count"},
        {"quick_partrol_ad_count"},
        {"partrol_start_time"},
        {"data_refresh_time"},
        {"gold_challenge"},
        {"gold_challenge_ad_count"},
        {"gold_challenge_unlocked"},
        {"character_id"},
        {"ad_diamond_count"},
        {"ad_gold_count"},
        {"play_count"},
        {"game_end_count"},
        {"challenge_reward_count"},
        {"character_gold_upgrade_count"},
        {"characterGrows", StoredKey::Holds::MAP},
    };

    // Every field under its own name, in the order the save file keeps them.
    engine::Dictionary serialize() const;
    // Takes the stored fields; a missing one keeps its current value. A stored
    // "characterGrows" replaces the growth records with new ones made from it.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

}  // namespace game
