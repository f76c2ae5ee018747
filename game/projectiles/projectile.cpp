/*
 * Moves a shot by its velocity and ends it in one of two ways. `set_to_be_destroyed` spends the
 * hit area at once, while leaving the screen starts a timer that leaves it unspent during the
 * countdown. Both end in `release`, which ignores a second call. The hit numbers live in the hit
 * area, and the setters here pass them on.
 */
#include "game/projectiles/projectile.h"

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "engine/scene2d/visibility_notifier2d.h"
#include "game/overlap/hitbox.h"

namespace game {

Projectile::Projectile(std::string name) : PooledNode2D(std::move(name)) {
    sprite_ = add_new<engine::Sprite>("Sprite");
    hitbox_ = add_new<Hitbox>();
    destroy_timer_ = add_new<engine::Timer>("DestroyTimer");
    destroy_timer_->one_shot = true;
    destroy_timer_->wait_time = DESTROY_TIME;
    // Counts in physics steps, as the movement does: at 1000 pixels per second a shot flies about
    // 500 more before this ends it.
    destroy_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    destroy_timer_->timeout.connect(this, &Projectile::_on_DestroyTimer_timeout);
    notifier_ = add_new<engine::VisibilityNotifier2D>();
    notifier_->screen_exited.connect(this, &Projectile::_on_VisibilityNotifier2D_screen_exited);
    set_physics_process(true);
}

void Projectile::begin_use() {
    // A reused node keeps its texture through the pool, so a picture once loaded is not looked up
    // again. One that does not exist leaves the sprite bare.
    if (picture.empty() || sprite_->get_texture()) return;
    engine::Engine& eng = engine_of(*this);
    if (eng.resources().exists(picture)) sprite_->set_texture(eng.textures().load(picture));
}

void Projectile::_physics_process(double delta) { set_position(get_position() + velocity * delta); }

int64_t Projectile::get_damage() const { return hitbox_->damage; }

void Projectile::set_damage(int64_t value, double accuracy, double crit_chance, double crit_damage,
                            std::shared_ptr<BurningData> burning_data, bool is_healing) {
    hitbox_->set_damage(value, accuracy, crit_chance, crit_damage, std::move(burning_data),
                        is_healing);
}

void Projectile::set_knockback_vector(engine::Vector2 knockback_direction,
                                      double knockback_amount) {
    hitbox_->set_knockback(knockback_direction, knockback_amount);
}

void Projectile::set_effect_scale(double effect_scale) { hitbox_->effect_scale = effect_scale; }

void Projectile::set_ignored_objects(std::vector<engine::Handle<engine::Node>> objects) {
    hitbox_->ignored_objects = std::move(objects);
}

void Projectile::set_to_be_destroyed() {
    to_be_destroyed = true;
    // The release waits for a deferred call, so the hit area has to stop now or the shot could hit
    // again before it.
    hitbox_->spend();
    release();
}

void Projectile::_on_VisibilityNotifier2D_screen_exited() {
    if (to_be_destroyed || !destroy_on_leaving_screen || !destroy_timer_->is_inside_tree()) return;
    destroy_timer_->start();
}

void Projectile::_on_DestroyTimer_timeout() { release(); }

void Projectile::reset_for_pool() {
    velocity = {};
    to_be_destroyed = false;
    hitbox_->reset(this);
    // A countdown still running would release the node in its next flight.
    destroy_timer_->stop();
    PooledNode2D::reset_for_pool();
}

}  // namespace game
