#pragma once

#include <memory>

#include "engine/core/node.h"
#include "game/items/character_data.h"
#include "game/singletons/data/player_info.h"

namespace game {

// Holds the player record in memory; App and the screens read and change it directly.
class PlayerData : public engine::Node {
public:
    PlayerData() : engine::Node("PlayerData") {}

    PlayerInfo& getPlayer() { return player_; }
    const PlayerInfo& getPlayer() const { return player_; }

    // The growth record of a character id (stored under its text, "10001" for 10001.0); a new
    // empty one is stored when there is none, or always with `create`.
    std::shared_ptr<CharacterGrow> getCharacterGrow(double id, bool create = false);

    // The character a run is set up with: the same record, unchanged.
    std::shared_ptr<CharacterData> growedCharacter(std::shared_ptr<CharacterData> character) const {
        return character;
    }

private:
    PlayerInfo player_;
};

}  // namespace game
