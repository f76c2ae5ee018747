/*
 * Builds up speed on a repeating timer and loses it on landing a hit. The boost count and the
 * speed bonus are separate fields that must be reset together, or the cap would no longer match
 * the speed gained.
 */
#include "game/entities/units/enemies/kinds/revver.h"

#include "engine/core/timer.h"
#include "game/entities/units/enemies/enemy_scaling.h"
#include "game/entities/units/enemies/enemy_sounds.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

Revver::Revver(double size) : Enemy(size, "Revver") {
    boost_timer_ = add_new<engine::Timer>("BoostTimer");
    boost_timer_->wait_time = BOOST_PERIOD;
    boost_timer_->autostart = true;
    boost_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    boost_timer_->timeout.connect(this, &Revver::_on_BoostTimer_timeout);
}

void Revver::_on_BoostTimer_timeout() {
    // At the cap a tick ends before the signal and the sound, so listeners hear only of real
    // boosts.
    if (dead || boosts >= max_speed_boosts) return;
    // The fraction is cut off at each boost: 45 at a scaling of 1.5 is 67.5 and adds 67, so ten
    // boosts add 670.
    bonus_speed +=
        static_cast<int64_t>(static_cast<double>(speed_on_boost) * enemy_speed_scaling(*this));
    ++boosts;
    stats_boosted.emit(this);
    if (auto* sounds = service<SoundManager2D>(*this)) {
        sounds->play(speed_boost_sound, get_global_position(), BOOST_SOUND_DB, SOUND_PITCH_SPREAD);
    }
}

void Revver::_on_hit_something(engine::Node* thing_hit) {
    Enemy::_on_hit_something(thing_hit);
    boosts = 0;
    // This clears the whole bonus, including any part added from elsewhere.
    bonus_speed = 0;
}

void Revver::_ready() {
    Enemy::_ready();
    if (!speed_boost_sound) speed_boost_sound = load_sound(enemy_sounds::SPEED_BOOST);
}

}  // namespace game
