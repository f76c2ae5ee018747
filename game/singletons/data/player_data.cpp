/*
 * Hands out growth records by character id and passes save requests on to ProgressData; without
 * that service a save does nothing.
 */
#include "game/singletons/data/player_data.h"

#include <string>

#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

std::shared_ptr<CharacterGrow> PlayerData::getCharacterGrow(int64_t id, bool create) {
    const std::string key = std::to_string(id);
    // The fresh record replaces one already stored under the key, so earlier progress is dropped.
    if (create) {
        auto fresh = std::make_shared<CharacterGrow>();
        player_.characterGrows.set(key, fresh);
        return fresh;
    }
    return player_.characterGrows.get_or_add(key);
}

void PlayerData::save() {
    if (auto* progress = service<ProgressData>(*this)) progress->save();
}

}  // namespace game
