/*
 * Watches a round zone and heals a wounded enemy at the moment its hurtbox enters. The zone's
 * signal is filtered down to enemies, the heal is applied straight to the target's stats, and
 * signals then tell both sides' listeners. An enemy hurt while already inside gets nothing until
 * it enters again.
 */
#include "game/entities/units/enemies/kinds/medic.h"

#include <algorithm>

#include "engine/physics/area2d.h"
#include "game/entities/units/enemies/enemy_sounds.h"
#include "game/entities/units/enemies/kinds/enemy_zone.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

Medic::Medic(double size) : Enemy(size, "Medic") {
    engine::Area2D* zone = add_enemy_zone(*this, "BoostZone", ZONE_RADIUS);
    // Held by handle because die() frees the zone while this object may still be asked for it.
    boost_zone_ = engine::Handle<engine::Area2D>(zone);
    zone->area_entered.connect(this, [this](engine::Area2D* area) {
        if (Enemy* enemy = enemy_of_area(area)) _on_BoostZone_body_entered(enemy);
    });
}

void Medic::_on_BoostZone_body_entered(Enemy* enemy) {
    if (dead || enemy->dead || enemy->current_stats.health >= enemy->max_stats.health) return;
    if (auto* sounds = service<SoundManager2D>(*this))
        sounds->play(heal_sound, get_global_position(), HEAL_SOUND_DB, SOUND_PITCH_SPREAD);
    // The first wave adds nothing: on wave 5 the default heal is 100 + 4 * 10 = 140.
    const auto waves_after_first = static_cast<double>(current_wave() - 1);
    const auto healed_to = static_cast<int64_t>(static_cast<double>(enemy->current_stats.health) +
                                                heal + waves_after_first * heal_increase_each_wave);
    // At 50 of 120 health that would reach 190, so the target stops at 120.
    enemy->current_stats.health = std::min(enemy->max_stats.health, healed_to);
    enemy->health_updated.emit(enemy->current_stats.health, enemy->max_stats.health);
    enemy->healed.emit(enemy);
    healed.emit(this);
}

void Medic::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Enemy::die(knockback_vector, p_cleaning_up);
    // The handle may already be empty, as on a repeated death.
    if (engine::Area2D* zone = boost_zone_.get()) zone->queue_free();
}

void Medic::_ready() {
    Enemy::_ready();
    // A sound assigned beforehand is kept.
    if (!heal_sound) heal_sound = load_sound(enemy_sounds::HEAL);
}

}  // namespace game
