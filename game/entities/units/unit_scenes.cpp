#include "game/entities/units/unit_scenes.h"

#include <cstdio>
#include <memory>

#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/neutral.h"
#include "game/entities/units/player.h"

namespace game {

namespace {

enum class Kind { ENEMY, NEUTRAL };

// Every shipped kind with the side of its picture and body, in pixels: the pests and machines
// of the waves, the elite rammer, the bosses, and the scrap tree (a neutral).
struct UnitKind {
    int64_t kind = 0;
    double size = 0;
    Kind made_as = Kind::ENEMY;
};
constexpr UnitKind KINDS[] = {
    {1, 80},   {5, 88},   {7, 104},  {8, 92},   {9, 80},   {12, 96},
    {13, 72},  {16, 100}, {20, 96},  {23, 104}, {25, 112}, {26, 136},
    {10, 176}, {11, 184}, {22, 196}, {27, 200}, {28, 208}, {100, 112, Kind::NEUTRAL},
};

}  // namespace

std::string enemy_scene_path(int64_t kind) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "%03lld", static_cast<long long>(kind));
    return "entities/units/enemies/" + std::string(folder) + "/" + std::to_string(kind);
}

void register_unit_scenes(engine::SceneRegistry& scenes) {
    scenes.add(Player::SCENE, [] { return std::make_unique<Player>(); });
    for (const UnitKind& k : KINDS) {
        const std::string path = enemy_scene_path(k.kind);
        const std::string picture = "res://" + path + ".svg";
        const double size = k.size;
        if (k.made_as == Kind::NEUTRAL) {
            scenes.add(path, [picture, size] {
                auto unit = std::make_unique<Neutral>(size);
                unit->picture = picture;
                return unit;
            });
        } else {
            scenes.add(path, [picture, size] {
                auto unit = std::make_unique<Enemy>(size);
                unit->picture = picture;
                return unit;
            });
        }
    }
}

}  // namespace game
