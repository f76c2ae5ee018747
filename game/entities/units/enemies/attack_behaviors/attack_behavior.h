#pragma once

#include <string>

#include "game/entities/behavior.h"

namespace game {

class Enemy;

// What decides when an enemy attacks and what the attack does. The enemy drives it: its physics
// step runs `physics_process` of the behaviour in force, its "shoot" animation reaches the
// behaviour through the enemy's `start_shoot` (the wind-up) and `shoot` (the attack going off),
// and it tells the behaviour every animation that ends. Cooldowns count physics frames. The base
// never attacks: the kinds that only touch hold it.
class AttackBehavior : public Behavior {
public:
    explicit AttackBehavior(std::string name = "AttackBehavior") : Behavior(std::move(name)) {}

    // The owner must be an enemy.
    Behavior* init(engine::Node2D* parent) override;

    virtual void physics_process(double /*delta*/) {}
    virtual void animation_finished(const std::string& /*anim_name*/) {}
    virtual void start_shoot() {}
    virtual void shoot() {}
    bool can_be_reused() const override { return typeid(*this) == typeid(AttackBehavior); }
    void reset_for_reuse() override {
        Behavior::reset_for_reuse();
        enemy_ = nullptr;
    }

protected:
    Enemy* enemy() const { return enemy_; }
    // A pause of uniform length in [max(1, cooldown - randomization), cooldown + randomization].
    double draw_cooldown(double cooldown, double randomization) const;
    // The distance to the player, its fraction dropped, within [min, max]; false without one.
    bool player_in_range(double min_range, double max_range) const;
    // The step's length in physics frames.
    double frames_of(double delta) const;
    // Plays "shoot" at `anim_speed`; asked again while it plays, it plays on.
    void play_shoot(double anim_speed) const;

private:
    Enemy* enemy_ = nullptr;
};

}  // namespace game
