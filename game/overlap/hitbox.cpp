/*
 * Passes a watching hitbox's overlaps on to the hurtboxes it meets, and keeps the state that one
 * use of a hit area needs. A hitbox that is found instead is announced by the watching hurtbox.
 * set_damage and set_knockback fill the numbers, spend ends a use early, and reset makes the same
 * object fit for another.
 */
#include "game/overlap/hitbox.h"

#include <algorithm>

#include "game/overlap/hurtbox.h"

namespace game {

Hitbox::Hitbox() : HitAreaShape("Hitbox") {
    area_entered.connect(this, [this](engine::Area2D* area) {
        if (auto* hurtbox = area_as<Hurtbox>(area)) hurtbox->hitbox_entered.emit(this);
    });
}

void Hitbox::set_damage(int64_t p_value, double p_accuracy, double p_crit_chance,
                        double p_crit_damage, std::shared_ptr<BurningData> p_burning_data,
                        bool p_is_healing) {
    damage = p_value;
    accuracy = p_accuracy;
    crit_chance = p_crit_chance;
    crit_damage = p_crit_damage;
    // `burning_data` is never null after this call, but reset leaves it null, so readers have to
    // allow for both.
    burning_data = p_burning_data ? std::move(p_burning_data) : std::make_shared<BurningData>();
    is_healing = p_is_healing;
}

void Hitbox::set_knockback(engine::Vector2 direction, double amount) {
    knockback_direction = direction;
    knockback_amount = amount;
}

bool Hitbox::ignores(const engine::Node* unit) const {
    return std::any_of(ignored_objects.begin(), ignored_objects.end(),
                       [unit](const engine::Handle<engine::Node>& h) { return h.get() == unit; });
}

void Hitbox::spend() {
    active = false;
    set_monitoring(false);
}

void Hitbox::reset(const engine::Object* owner) {
    damage = 1;
    knockback_direction = {};
    knockback_amount = 0.0;
    crit_chance = 0.0;
    crit_damage = 1.0;
    effect_scale = 1.0;
    burning_data.reset();
    accuracy = 1.0;
    is_healing = false;
    active = true;
    // spend turns monitoring off but leaves the mask alone, so the mask still tells a watcher from
    // an area that is only found.
    set_monitoring(get_collision_mask() != 0);  // a watcher again, if it was one
    projectiles_on_hit.reset();
    ignored_objects.clear();
    effects.clear();
    critically_hit_something.disconnect_all_except(owner);
    hit_something.disconnect_all_except(owner);
    killed_something.disconnect_all_except(owner);
    enable();
}

}  // namespace game
