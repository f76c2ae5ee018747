#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/effects/effect.h"
#include "game/items/item_enums.h"

namespace game {

// Base of all content: everything a player can own, choose or unlock. Content resources are
// loaded once from res/ and shared by the catalogue, the run and the draws: a run-time write
// (a character's tier and effects at run start) is seen by every holder.
class ItemParentData : public engine::Resource {
public:
    std::string my_id;  // identity within its catalogue list; what unlock lists and saves use
    bool unlocked_by_default = false;
    std::string icon;  // picture path, "" for none
    std::string name;  // translation key
    Tier tier = Tier::COMMON;
    int64_t value = 1;  // base price; a difficulty's number; a challenge's goal
    std::vector<std::shared_ptr<Effect>> effects;        // applied in order when taken
    std::vector<std::shared_ptr<Effect>> level_effects;  // applied after `effects`
    bool is_locked = false;  // not authored: set by screens on copies and on challenges

    // -1 here and for difficulties; a Category value for items, weapons and challenges.
    virtual int get_category() const { return -1; }
    // The texts of `effects` (not `level_effects`), each non-empty one followed by a line break.
    virtual std::string get_effects_text(const EffectContext& context) const;

    virtual void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
