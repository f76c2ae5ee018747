#include "game/weapons/weapon_scenes.h"

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "game/weapons/weapon.h"

namespace game {

void register_weapon_scenes(engine::SceneRegistry& scenes) {
    for (const std::string_view path : WEAPON_SCENES) {
        const std::string picture = "res://" + std::string(path) + ".svg";
        scenes.add(path, [picture] { return std::make_unique<Weapon>(picture); });
    }
}

}  // namespace game
