/*
 * Registers one factory per structure scene name, each building a fresh structure with its picture
 * set; the effect's numbers come later, through set_data.
 */
#include "game/entities/structures/structure_scenes.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/entities/structures/landmine.h"
#include "game/entities/structures/turret.h"
#include "game/entities/structures/wandering_bot.h"

namespace game {

namespace {

// T needs a default constructor and a picture member; the view is copied into an owned string.
template <class T>
std::unique_ptr<T> with_picture(std::string_view picture) {
    auto structure = std::make_unique<T>();
    structure->picture = std::string(picture);
    return structure;
}

}  // namespace

void register_structure_scenes(engine::SceneRegistry& scenes) {
    scenes.add(LANDMINE_SCENE, [] {
        auto mine = with_picture<Landmine>(LANDMINE_PICTURE);
        // Only the landmine has a second picture, which it shows once pressed.
        mine->pressed_sprite = std::string(LANDMINE_PRESSED_PICTURE);
        return mine;
    });
    scenes.add(TURRET_SCENE, [] { return with_picture<Turret>(TURRET_PICTURE); });
    scenes.add(FLAME_TURRET_SCENE, [] { return with_picture<FlameTurret>(FLAME_TURRET_PICTURE); });
    scenes.add(WANDERING_BOT_SCENE,
               [] { return with_picture<WanderingBot>(WANDERING_BOT_PICTURE); });
}

}  // namespace game
