#pragma once

#include <cstdint>
#include <string>

#include "engine/core/number_format.h"
#include "engine/core/variant.h"
#include "game/data/stored_fields.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// Runs ended at one difficulty value, and a best lifetime that nothing raises yet.
struct DiffcultInfo {
    int64_t lifetime = 0;
    int64_t end_game_times = 0;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"lifetime"},
        {"end_game_times"},
    };

    engine::Dictionary serialize() const {
        return {{"lifetime", lifetime}, {"end_game_times", end_game_times}};
    }
    void deserialize_and_merge(const engine::Dictionary& stored) {
        stored_fields::take_whole(stored, "lifetime", lifetime);
        stored_fields::take_whole(stored, "end_game_times", end_game_times);
    }
};

// The text under which a difficulty value's run counts are kept and written ("0" for 0).
inline std::string diffcult_key(double diffcult) { return engine::format_number_exact(diffcult); }

}  // namespace game
