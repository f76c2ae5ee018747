/*
 * Converts the player record and its growth records to and from the dictionaries kept in the save
 * file. Writing nests one dictionary per character under "characterGrows"; reading goes field by
 * field into the existing record, so an older save with fewer keys still loads. The key texts must
 * agree between the two directions, or a field is written and never read back.
 */
#include "game/singletons/data/player_info.h"

#include <memory>

#include "game/data/stored_fields.h"

namespace game {

using stored_fields::take_flag;
using stored_fields::take_whole;

engine::Dictionary CharacterGrow::serialize() const {
    return {{"exper", exper},
            {"level", level},
            {"quality", quality},
            {"pieces", pieces},
            {"unlock_nums", unlock_nums}};
}

void CharacterGrow::deserialize_and_merge(const engine::Dictionary& stored) {
    take_whole(stored, "exper", exper);
    take_whole(stored, "level", level);
    take_whole(stored, "quality", quality);
    take_whole(stored, "pieces", pieces);
    take_whole(stored, "unlock_nums", unlock_nums);
}

engine::Dictionary PlayerInfo::serialize() const {
    engine::Dictionary grows;
    // Each growth record is written under the key it has in memory, the id as text, so reading
    // needs no conversion.
    for (const auto& [key, grow] : characterGrows) grows.set(key, grow->serialize());
    engine::Array granted(granted_transactions.begin(), granted_transactions.end());
    return {
        {"exper", exper},
        {"level", level},
        {"gold", gold},
        {"talent", talent},
        {"diamond", diamond},
        {"quick_partrol_count", quick_partrol_count},
        {"quick_partrol_ad_count", quick_partrol_ad_count},
        {"partrol_start_time", partrol_start_time},
        {"data_refresh_time", data_refresh_time},
        {"gold_challenge", gold_challenge},
        {"gold_challenge_ad_count", gold_challenge_ad_count},
        {"gold_challenge_unlocked", gold_challenge_unlocked},
        {"character_id", character_id},
        {"ad_diamond_count", ad_diamond_count},
        {"ad_gold_count", ad_gold_count},
        {"play_count", play_count},
        {"game_end_count", game_end_count},
        {"challenge_reward_count", challenge_reward_count},
        {"character_gold_upgrade_count", character_gold_upgrade_count},
        {"characterGrows", std::move(grows)},
        {"granted_transactions", std::move(granted)},
    };
}

// Scalars are merged one by one, while the transaction list and the growth records are replaced as
// a whole when present.
void PlayerInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    take_whole(stored, "exper", exper);
    take_whole(stored, "level", level);
    take_whole(stored, "gold", gold);
    take_whole(stored, "diamond", diamond);
    take_whole(stored, "talent", talent);
    take_whole(stored, "quick_partrol_count", quick_partrol_count);
    take_whole(stored, "partrol_start_time", partrol_start_time);
    take_whole(stored, "quick_partrol_ad_count", quick_partrol_ad_count);
    take_whole(stored, "character_id", character_id);
    take_whole(stored, "data_refresh_time", data_refresh_time);
    take_whole(stored, "gold_challenge", gold_challenge);
    take_whole(stored, "gold_challenge_ad_count", gold_challenge_ad_count);
    take_flag(stored, "gold_challenge_unlocked", gold_challenge_unlocked);
    take_whole(stored, "ad_diamond_count", ad_diamond_count);
    take_whole(stored, "ad_gold_count", ad_gold_count);
    take_whole(stored, "play_count", play_count);
    take_whole(stored, "game_end_count", game_end_count);
    take_whole(stored, "challenge_reward_count", challenge_reward_count);
    take_whole(stored, "character_gold_upgrade_count", character_gold_upgrade_count);

    // A missing list, or a value that is not an array, leaves the current ids in place. Entries
    // that are not strings are skipped: ["a", 5, "b"] gives two ids, in stored order.
    if (const engine::Variant* granted = stored.find("granted_transactions");
        granted && granted->is_array()) {
        granted_transactions.clear();
        for (const engine::Variant& id : granted->as_array())
            if (id.is_string()) granted_transactions.push_back(id.as_string());
    }

    const engine::Variant* grows = stored.find("characterGrows");
    // This return ends the whole method, so a field read after it would be skipped for a save
    // without growth records. Passing it with an empty dictionary clears the records.
    if (!grows || !grows->is_dictionary()) return;
    characterGrows.clear();
    for (const auto& [key, value] : grows->as_dict()) {
        // Each record starts from the defaults, not from the one it replaces: a stored {"level":
        // 3} gives level 3 and quality 0. A pointer taken from the map before the load no longer
        // refers to the stored record.
        auto grow = std::make_shared<CharacterGrow>();
        grow->deserialize_and_merge(value.as_dict());
        characterGrows.set(key, std::move(grow));
    }
}

}  // namespace game
