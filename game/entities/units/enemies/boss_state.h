#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace game {

class AttackBehavior;
class MovementBehavior;

// One phase of a boss: its own movement and attack, which take over once the boss's health is at
// most `hp_start` of its maximum, or once the boss's check timer has ticked `timer_start` times.
// Children "MovementBehavior" and "AttackBehavior".
class BossState : public engine::Node {
public:
    BossState(std::string name, std::unique_ptr<MovementBehavior> movement,
              std::unique_ptr<AttackBehavior> attack);

    double hp_start = 0.5;
    int64_t timer_start = 45;

    MovementBehavior* movement_behavior() const { return movement_behavior_; }
    AttackBehavior* attack_behavior() const { return attack_behavior_; }

private:
    MovementBehavior* movement_behavior_ = nullptr;
    AttackBehavior* attack_behavior_ = nullptr;
};

}  // namespace game
