/*
 * Turns a unit kind into its scene path and registers factories under such paths, so that loading
 * a path builds the matching unit.
 */
#include "game/entities/units/unit_scenes.h"

#include <cstdio>
#include <memory>

#include "game/entities/units/enemies/enemy_scenes.h"
#include "game/entities/units/neutral.h"
#include "game/entities/units/player.h"

namespace game {

namespace {
constexpr int64_t SCRAP_TREE = 100;  // a neutral, sent by the zones among their enemies
constexpr double SCRAP_TREE_SIZE = 112;
}  // namespace

std::string enemy_scene_path(int64_t kind) {
    char folder[32];
    // The width is a minimum: kind 1234 keeps all its digits and gives "1234/1234".
    std::snprintf(folder, sizeof folder, "%03lld", static_cast<long long>(kind));
    return "entities/units/enemies/" + std::string(folder) + "/" + std::to_string(kind);
}

void register_unit_scenes(engine::SceneRegistry& scenes) {
    scenes.add(Player::SCENE, [] { return std::make_unique<Player>(); });
    const std::string tree = enemy_scene_path(SCRAP_TREE);
    // The picture path is captured by value, since the factory may run after `tree` has gone.
    scenes.add(tree, [picture = "res://" + tree + ".svg"] {
        auto unit = std::make_unique<Neutral>(SCRAP_TREE_SIZE);
        unit->picture = picture;
        return unit;
    });
    register_enemy_scenes(scenes);
}

}  // namespace game
