#include "game/projectiles/player_explosion.h"

#include <algorithm>

#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void PlayerExplosion::set_damage(int64_t value, double accuracy, double crit_chance,
                                 double crit_damage, std::shared_ptr<BurningData> burning_data,
                                 bool is_healing,
                                 std::vector<engine::Handle<engine::Node>> ignored_objects) {
    hit.damage = value;
    hit.accuracy = accuracy;
    hit.crit_chance = crit_chance;
    hit.crit_damage = crit_damage;
    hit.burning_data = std::move(burning_data);
    hit.is_healing = is_healing;
    hit.ignored_objects = std::move(ignored_objects);
}

void PlayerExplosion::set_area(double p_area) {
    const RunData* run = service<RunData>(*this);
    const double size = run ? run->effect_number("explosion_size") : 0.0;
    const double s = std::max(0.1, p_area * (1.0 + size / 100.0));
    set_scale({s, s});
}

}  // namespace game
