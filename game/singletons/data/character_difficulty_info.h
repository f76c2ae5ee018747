#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/singletons/data/difficulty_score.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// One character's difficulty state in one zone.
struct ZoneDifficultyInfo {
    int64_t zone_id = 0;
    int64_t difficulty_selected_value = 0;  // chosen last
    int64_t max_selectable_difficulty = 0;
    DifficultyScore max_difficulty_beaten;    // best normal result
    DifficultyScore max_endless_wave_beaten;  // best endless result

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& stored);
};

// One character's difficulty records, one per zone. Records are shared: a lookup hands out the
// record itself, and a change made through it is written by the next save.
struct CharacterDifficultyInfo {
    std::string character_id;  // the character resource's `my_id`
    std::vector<std::shared_ptr<ZoneDifficultyInfo>> zones_difficulty_info;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"character_id"},
        {"zones_difficulty_info", StoredKey::Holds::LIST},
    };

    // The first zone record of that zone; null when none.
    std::shared_ptr<ZoneDifficultyInfo> find_zone(int64_t zone_id) const;

    engine::Dictionary serialize() const;
    // Each zone record takes the stored zone object of its zone id; stored zones without a
    // record are dropped, records that the object lacks keep their values.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

using DifficultyRecords = std::vector<std::shared_ptr<CharacterDifficultyInfo>>;

// A record per character id, in order, each holding a zone record per zone id, in order, with
// `max_selectable_difficulty` set.
DifficultyRecords build_difficulty_records(const std::vector<std::string>& character_ids,
                                           const std::vector<int64_t>& zone_ids,
                                           int64_t max_selectable_difficulty = 0);

// Merges a stored line of character objects: each record whose character id equals a stored
// one takes it; stored characters without a record are dropped.
void merge_difficulty_records(DifficultyRecords& records, const engine::Array& stored);

}  // namespace game
