#include "game/projectiles/projectile.h"

namespace game {

void Projectile::set_damage(int64_t value, double accuracy, double crit_chance, double crit_damage,
                            std::shared_ptr<BurningData> burning_data, bool is_healing) {
    hit.damage = value;
    hit.accuracy = accuracy;
    hit.crit_chance = crit_chance;
    hit.crit_damage = crit_damage;
    hit.burning_data = burning_data ? std::move(burning_data) : std::make_shared<BurningData>();
    hit.is_healing = is_healing;
}

void Projectile::set_knockback_vector(engine::Vector2 knockback_direction,
                                      double knockback_amount) {
    hit.knockback_direction = knockback_direction;
    hit.knockback_amount = knockback_amount;
}

}  // namespace game
