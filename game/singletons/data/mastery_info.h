#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"

namespace game {

// One mastery node: row id, talent id, index within the row, and whether it is bought.
struct MasteryItemInfo {
    int64_t id = 0;
    int64_t mastery_id = 0;
    int64_t index = 0;
    bool gained = false;

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& stored);  // the default rule
};

// The mastery nodes the player has been asked about or bought, under "row_talent_index"
// (line 2 of the other-data file).
class MasteryInfo {
public:
    static std::string key_of(int64_t id, int64_t mastery_id, int64_t index);

    // Creates the node's record, not gained, when it has none.
    void check_mastery_item(int64_t id, int64_t mastery_id, int64_t index);
    std::shared_ptr<MasteryItemInfo> get_mastery_item(int64_t id, int64_t mastery_id,
                                                      int64_t index) const;
    bool get_gained(int64_t id, int64_t mastery_id, int64_t index) const;
    // Marks an existing record; a missing one is not created.
    void set_gained(int64_t id, int64_t mastery_id, int64_t index, bool gained);
    const KeyedRecords<MasteryItemInfo>& get_all_mastery_item() const { return Dict; }

    // The records under their keys, with no wrapper object.
    engine::Dictionary serialize() const;
    // Replaces the records with the stored ones.
    void deserialize_and_merge(const engine::Dictionary& stored);

private:
    KeyedRecords<MasteryItemInfo> Dict;
};

}  // namespace game
