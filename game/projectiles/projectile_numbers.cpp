/*
 * Refills a used record of firing numbers in place when its holder is alone with it, or replaces
 * it with a fresh duplicate.
 */
#include "game/projectiles/projectile_numbers.h"

namespace game {

void copy_numbers(const RangedWeaponStats& from, std::shared_ptr<RangedWeaponStats>& into) {
    // The burning is checked on its own, since it is a separate shared record: if something still
    // holds it from the last flight (count 2), zeroing it below would change that holder's numbers
    // too.
    if (!into || into.use_count() != 1 || !into->burning_data ||
        into->burning_data.use_count() != 1) {
        into = std::static_pointer_cast<RangedWeaponStats>(from.duplicate());
        return;
    }
    RangedWeaponStats& to = *into;
    // A field added to the stats needs a line here as well; otherwise a reused record keeps the
    // value of its last flight.
    to.cooldown = from.cooldown;
    to.damage = from.damage;
    to.accuracy = from.accuracy;
    to.crit_chance = from.crit_chance;
    to.crit_damage = from.crit_damage;
    to.min_range = from.min_range;
    to.max_range = from.max_range;
    to.knockback = from.knockback;
    to.effect_scale = from.effect_scale;
    to.scaling_stats = from.scaling_stats;
    to.lifesteal = from.lifesteal;
    to.shooting_sounds = from.shooting_sounds;
    to.sound_db_mod = from.sound_db_mod;
    to.is_healing = from.is_healing;
    to.custom_on_cooldown_sprite = from.custom_on_cooldown_sprite;
    to.recoil = from.recoil;
    to.recoil_duration = from.recoil_duration;
    BurningData& burning = *to.burning_data;
    burning.chance = 0.0;
    burning.damage = 0.0;
    burning.duration = 0;
    burning.spread = 0;
    burning.type = BurningType::ELEMENTAL;
    to.attack_speed_mod = 0.0;
    to.nb_projectiles = from.nb_projectiles;
    to.projectile_spread = from.projectile_spread;
    to.piercing = from.piercing;
    to.piercing_dmg_reduction = from.piercing_dmg_reduction;
    to.bounce = from.bounce;
    to.bounce_dmg_reduction = from.bounce_dmg_reduction;
    to.projectile_speed = from.projectile_speed;
    to.increase_projectile_speed_with_range = from.increase_projectile_speed_with_range;
    to.projectile_scene = from.projectile_scene;
}

}  // namespace game
