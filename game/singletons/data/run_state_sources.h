#pragma once

#include <memory>
#include <vector>

#include "engine/core/variant.h"
#include "game/challenges/challenge_data.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/items/item_appearance_data.h"
#include "game/items/item_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/data/stored_paths.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/zones/background_data.h"

namespace game {

class ChallengeService;
class ItemService;

// Where a stored run-state snapshot finds its resources again: content entries by `my_id` in
// the catalogue, challenges in the challenge list, the background by its lower-case name, and
// new records (effects by their "effect_id" in the effect registry, weapon numbers, burnings,
// appearances) filled from their stored forms once their paths are checked. Every look-up
// answers null when nothing matches; a missing service matches nothing.
class RunStateSources {
public:
    RunStateSources(const ItemService* catalogue, const ChallengeService* challenges,
                    const std::vector<std::shared_ptr<BackgroundData>>* backgrounds,
                    StoredPaths paths)
        : catalogue_(catalogue),
          challenges_(challenges),
          backgrounds_(backgrounds),
          paths_(paths) {}

    // An item of the run: among the items, then the characters.
    std::shared_ptr<ItemData> item(const engine::Variant& id) const;
    std::shared_ptr<WeaponData> weapon(const engine::Variant& id) const;
    std::shared_ptr<CharacterData> character(const engine::Variant& id) const;
    // An offer or a starting item: among the items, then the weapons.
    std::shared_ptr<ItemParentData> item_or_weapon(const engine::Variant& id) const;
    std::shared_ptr<ChallengeData> challenge(const engine::Variant& id) const;
    std::shared_ptr<BackgroundData> background(const engine::Variant& lower_name) const;

    std::shared_ptr<Effect> effect(const engine::Variant& stored) const;
    std::shared_ptr<RangedWeaponStats> weapon_stats(const engine::Variant& stored) const;
    std::shared_ptr<BurningData> burning(const engine::Variant& stored) const;
    std::shared_ptr<ItemAppearanceData> appearance(const engine::Variant& stored) const;

private:
    // A copy of the stored record with its refused paths taken out; false when it is no record.
    bool checked(const engine::Variant& stored, engine::Dictionary& out) const;

    const ItemService* catalogue_;
    const ChallengeService* challenges_;
    const std::vector<std::shared_ptr<BackgroundData>>* backgrounds_;
    StoredPaths paths_;
};

}  // namespace game
