#pragma once

#include "engine/core/variant.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The tutorials' states by tutorial id (line 13 of the other-data file), kept by the tutorial
// service.
struct TutorialInfo {
    engine::Dictionary tutorial_map;

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"tutorial_map", StoredKey::Holds::MAP},
    };

    engine::Dictionary serialize() const { return {{"tutorial_map", tutorial_map}}; }
    // The map becomes the stored one, or empty when there is none.
    void deserialize_and_merge(const engine::Dictionary& stored) {
        tutorial_map = stored.get("tutorial_map").as_dict();
    }
};

}  // namespace game
