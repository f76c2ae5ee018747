/*
 * Keeps a list of the enemies inside a zone and strengthens one of them on a timer. The zone's
 * enter and exit signals maintain the list, and the tick draws from it, applies the boost, tells
 * listeners and plays the sound. Death empties the list and frees the zone, so later ticks find
 * nothing to boost.
 */
#include "game/entities/units/enemies/kinds/booster.h"

#include <algorithm>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/physics/area2d.h"
#include "game/entities/units/enemies/enemy_sounds.h"
#include "game/entities/units/enemies/kinds/enemy_zone.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

Booster::Booster(double size) : Enemy(size, "Booster") {
    engine::Area2D* zone = add_enemy_zone(*this, "BoostZone", ZONE_RADIUS);
    boost_zone_ = engine::Handle<engine::Area2D>(zone);
    zone->area_entered.connect(this, [this](engine::Area2D* area) {
        if (Enemy* enemy = enemy_of_area(area)) _on_BoostZone_body_entered(enemy);
    });
    zone->area_exited.connect(this, [this](engine::Area2D* area) {
        if (Enemy* enemy = enemy_of_area(area)) _on_BoostZone_body_exited(enemy);
    });
    boost_timer_ = add_new<engine::Timer>("BoostTimer");
    boost_timer_->wait_time = FIRST_BOOST_PERIOD;
    boost_timer_->autostart = true;
    boost_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    boost_timer_->timeout.connect(this, &Booster::_on_BoostTimer_timeout);
}

void Booster::_on_BoostZone_body_entered(Enemy* enemy) {
    // The zone is only queued for freeing at death, so an entry may still arrive; the `dead` check
    // keeps the list empty.
    if (dead || enemy == this || !enemy->can_be_boosted) return;
    boostable.emplace_back(enemy);
}

void Booster::_on_BoostZone_body_exited(Enemy* enemy) {
    // Also sweeps out handles whose enemy is gone.
    std::erase_if(boostable, [enemy](const engine::Handle<Enemy>& h) {
        return h.get_unchecked() == enemy || !h.is_valid();
    });
}

void Booster::_on_BoostTimer_timeout() {
    if (!boostable.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(boostable.size());
        Enemy* member = boostable[pick].get();
        // Enemies are checked again because one may have died or been boosted since it entered. A
        // bad draw is not repeated, so that tick boosts nobody.
        if (member && member->can_be_boosted && !member->dead) {
            member->update_stats(hp_boost, damage_boost, speed_boost);
            member->stats_boosted.emit(member);
            stats_boosted.emit(this);
            if (auto* sounds = service<SoundManager2D>(*this))
                sounds->play(boost_sound, get_global_position(), 0.0, SOUND_PITCH_SPREAD);
            // Bars the enemy from later draws, though it stays listed until it leaves the zone.
            member->set_boosted();
        }
    }
    // Replaces the shorter first period; later ticks just set the same value again.
    boost_timer_->wait_time = BOOST_PERIOD;
}

void Booster::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Enemy::die(knockback_vector, p_cleaning_up);
    boostable.clear();
    if (engine::Area2D* zone = boost_zone_.get()) zone->queue_free();
}

void Booster::_ready() {
    Enemy::_ready();
    if (!boost_sound) boost_sound = load_sound(enemy_sounds::BOOST);
}

}  // namespace game
