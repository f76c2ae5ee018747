/*
 * Registers a factory with the resource loader for each content type, so that the type name in a
 * JSON file decides which class is built. A factory makes a default object and lets its read_json
 * fill it, handing the loader on so that nested resources can be loaded in turn. The effect types
 * are added at the end by their own function.
 */
#include "game/items/content_types.h"

#include <memory>
#include <string>

#include "game/challenges/challenge_data.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect_registry.h"
#include "game/items/character_data.h"
#include "game/items/consumable_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/item_appearance_data.h"
#include "game/items/item_data.h"
#include "game/items/quailty_res_config.h"
#include "game/items/set_data.h"
#include "game/items/stat_data.h"
#include "game/items/upgrade_data.h"
#include "game/items/weapon_data.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/zones/background_data.h"
#include "game/zones/zone_data.h"

namespace game {

namespace {

// T needs a default constructor and a read_json taking the dictionary and the loader. The call is
// made on T itself, so read_json need not be virtual in a shared base.
template <class T>
void add_type(engine::ResourceLoader& loader, std::string name) {
    loader.add_json_type(std::move(name),
                         [](const engine::Dictionary& d, engine::ResourceLoader& l) {
                             auto res = std::make_shared<T>();
                             res->read_json(d, l);
                             return res;
                         });
}

}  // namespace

void register_content_types(engine::ResourceLoader& loader) {
    // The string is matched against the content files, so renaming a class must leave it as it is.
    add_type<ItemData>(loader, "ItemData");
    add_type<CharacterData>(loader, "CharacterData");
    add_type<UpgradeData>(loader, "UpgradeData");
    add_type<ConsumableData>(loader, "ConsumableData");
    add_type<WeaponData>(loader, "WeaponData");
    add_type<DifficultyData>(loader, "DifficultyData");
    add_type<ChallengeData>(loader, "ChallengeData");
    add_type<ItemAppearanceData>(loader, "ItemAppearanceData");
    add_type<SetData>(loader, "SetData");
    add_type<StatData>(loader, "StatData");
    add_type<QuailtyResConfig>(loader, "QuailtyResConfig");
    add_type<BackgroundData>(loader, "BackgroundData");
    add_type<BurningData>(loader, "BurningData");
    add_type<WeaponStats>(loader, "WeaponStats");
    add_type<MeleeWeaponStats>(loader, "MeleeWeaponStats");
    add_type<RangedWeaponStats>(loader, "RangedWeaponStats");
    add_type<ZoneData>(loader, "ZoneData");
    register_effect_types(loader);
}

}  // namespace game
