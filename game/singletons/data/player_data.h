#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/node.h"
#include "game/items/character_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/power_info.h"

namespace game {

// Holds the player record and the power record in memory; App and the screens read and change
// them directly, then ask for a save. The save service writes them into the save file and
// reads them back before App starts.
class PlayerData : public engine::Node {
public:
    PlayerData() : engine::Node("PlayerData") {}

    PlayerInfo& getPlayer() { return player_; }
    const PlayerInfo& getPlayer() const { return player_; }
    PowerInfo& get_power_info() { return power_; }
    const PowerInfo& get_power_info() const { return power_; }

    // The growth record of a character id (stored under its text, "10001" for 10001.0); a new
    // empty one is stored when there is none, or always with `create`.
    std::shared_ptr<CharacterGrow> getCharacterGrow(int64_t id, bool create = false);

    // The character a run is set up with: the same record, unchanged.
    std::shared_ptr<CharacterData> growedCharacter(std::shared_ptr<CharacterData> character) const {
        return character;
    }

    // Writes the whole save file (the save service's save).
    void save();

private:
    PlayerInfo player_;
    PowerInfo power_;
};

}  // namespace game
