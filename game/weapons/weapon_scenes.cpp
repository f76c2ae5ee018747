/*
 * Registers one factory per path in WEAPON_SCENES, each making a fresh weapon node whose kind
 * follows the path's folder.
 */
#include "game/weapons/weapon_scenes.h"

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "game/weapons/melee_weapon.h"
#include "game/weapons/ranged_weapon.h"

namespace game {

void register_weapon_scenes(engine::SceneRegistry& scenes) {
    for (const std::string_view path : WEAPON_SCENES) {
        // Built once per path and captured by value, since the factories outlive this loop.
        const std::string picture = "res://" + std::string(path) + ".svg";
        if (path.starts_with(MELEE_FOLDER)) {
            scenes.add(path, [picture] { return std::make_unique<MeleeWeapon>(picture); });
        } else {
            scenes.add(path, [picture] { return std::make_unique<RangedWeapon>(picture); });
        }
    }
}

}  // namespace game
