/*
 * Reads the clock offset back through the shared merge helper, under the key that serialize()
 * writes.
 */
#include "game/singletons/data/test_info.h"

#include "game/data/stored_fields.h"

namespace game {

void TestInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    stored_fields::merge_duplicates(global_time_span, stored, "global_time_span", 0);
}

}  // namespace game
