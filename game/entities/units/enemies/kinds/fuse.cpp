/*
 * Gives an enemy a fixed lifetime through a self-starting one-shot timer whose timeout calls the
 * ordinary die().
 */
#include "game/entities/units/enemies/kinds/fuse.h"

#include "engine/core/timer.h"
#include "game/entities/units/enemies/kinds/carried_picture.h"
#include "game/entities/units/enemies/pivot.h"

namespace game {

Fuse::Fuse(double size) : Enemy(size, "Fuse") {
    death_timer_ = add_new<engine::Timer>("DeathTimer");
    death_timer_->one_shot = true;
    death_timer_->autostart = true;
    death_timer_->wait_time = LIFE_TIME;
    death_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    death_timer_->timeout.connect(this, &Fuse::_on_DeathTimer_timeout);
    pivot_ = add_new<Pivot>();
    // The offset is relative to the pivot, so turning the pivot carries the spark in a circle; a
    // size of 100 puts it 50 pixels out.
    add_carried_picture(*pivot_, FUSE_SPARK_PICTURE, {size * SPARK_DISTANCE_SHARE, 0});
    died.connect(pivot_, &Pivot::_on_Enemy_died);
}

}  // namespace game
