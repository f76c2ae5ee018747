#pragma once

#include <string_view>

namespace engine {
class SceneRegistry;
}

namespace game {

// The shipped weapons' scenes, at the paths their weapon data name ("weapons/melee/wrench/
// wrench"): a weapon node wearing the picture beside that path (".svg"), a melee weapon under
// MELEE_FOLDER and a ranged one otherwise.
inline constexpr std::string_view MELEE_FOLDER = "weapons/melee/";
inline constexpr std::string_view WEAPON_SCENES[] = {
    "weapons/melee/box_cutter/box_cutter",
    "weapons/melee/buzz_saw/buzz_saw",
    "weapons/melee/jumper_cables/jumper_cables",
    "weapons/melee/lead_pipe/lead_pipe",
    "weapons/melee/rocket_fist/rocket_fist",
    "weapons/melee/shock_rod/shock_rod",
    "weapons/melee/sledge/sledge",
    "weapons/melee/spring_glove/spring_glove",
    "weapons/melee/wrench/wrench",
    "weapons/ranged/bolt_thrower/bolt_thrower",
    "weapons/ranged/can_mortar/can_mortar",
    "weapons/ranged/firecracker/firecracker",
    "weapons/ranged/ghost_lantern/ghost_lantern",
    "weapons/ranged/nailer/nailer",
    "weapons/ranged/repair_stapler/repair_stapler",
    "weapons/ranged/rivet_gun/rivet_gun",
    "weapons/ranged/scattergun/scattergun",
    "weapons/ranged/signal_drone/signal_drone",
    "weapons/ranged/slingshot/slingshot",
    "weapons/ranged/spark_caster/spark_caster",
    "weapons/ranged/wisp_wand/wisp_wand",
};

void register_weapon_scenes(engine::SceneRegistry& scenes);

}  // namespace game
