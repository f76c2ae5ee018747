/*
 * Adds phases to an enemy: `init` gathers the states and readies their behaviours, then a periodic
 * check walks them in order and points the enemy's current movement and attack at the phase that
 * has begun. The enemy's own step keeps calling through those two pointers, so a switch takes no
 * other change. Health changes reach the life bar through the `health_updated` signal.
 */
#include "game/entities/units/enemies/boss.h"

#include "engine/core/timer.h"
#include "engine/math/rounding.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/entities/units/enemies/boss_state.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager.h"
#include "game/ui/hud/ui_progress_bar.h"

namespace game {

namespace {
constexpr engine::Color LIFE_BAR_COLOUR{0.86, 0.2, 0.16, 1.0};
}  // namespace

Boss::Boss(double size, std::string name) : Enemy(size, std::move(name)) {
    states_node_ = add_new<engine::Node>("States");
    check_timer_ = add_new<engine::Timer>("CheckStateTimer");
    check_timer_->wait_time = CHECK_PERIOD;
    check_timer_->autostart = true;
    check_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    check_timer_->timeout.connect(this, &Boss::_on_CheckStateTimer_timeout);
    life_bar_ = add_new<UIProgressBar>("LifeBar", LIFE_BAR_COLOUR);
    const double width = size * LIFE_BAR_WIDTH_SHARE;
    // Centred and just above the body: a size of 100 gives a bar 90 wide at (-45, -72).
    life_bar_->set_position({-width / 2, -size / 2 - LIFE_BAR_HEIGHT});
    life_bar_->set_size({width, LIFE_BAR_HEIGHT});
    // Shows a full bar until `init` supplies the real health.
    life_bar_->update_value(1, 1);
    health_updated.connect(this, &Boss::on_health_updated);
}

void Boss::_ready() {
    Enemy::_ready();
    if (!change_state_sound) change_state_sound = load_sound(CHANGE_STATE_SOUND);
}

BossState* Boss::add_state(std::unique_ptr<BossState> state) {
    return states_node_->add_child(std::move(state));
}

void Boss::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Enemy::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    // Must follow `Enemy::init`, which sets up the stats being cut: a maximum of 100 becomes 75,
    // and the current health is set to match so the boss starts full.
    if (run_effect(rules::DOUBLE_BOSS) != 0) {
        max_stats.health =
            engine::round_to_whole(static_cast<double>(max_stats.health) * DOUBLE_BOSS_HEALTH);
        current_stats.health = max_stats.health;
    }
    // Emptied first so that a repeated `init` does not list a phase twice.
    _states.clear();
    for (size_t i = 0; i < states_node_->get_child_count(); ++i) {
        auto* state = dynamic_cast<BossState*>(states_node_->get_child(i));
        // Other nodes under "States" are passed over, so a phase's index counts `BossState`
        // children alone.
        if (!state) continue;
        state->movement_behavior()->init(this);
        state->attack_behavior()->init(this);
        connect_spawns(*state->attack_behavior());
        _states.push_back(state);
    }
    // The cut above writes the health fields directly, so the bar is told here.
    on_health_updated(current_stats.health, max_stats.health);
}

void Boss::_on_CheckStateTimer_timeout() {
    // Its health at 0 meets every phase's share: a dying boss would run through them all.
    if (dead) return;
    // Counts ticks, one every `CHECK_PERIOD` seconds, from the boss's start and not from the
    // current phase's.
    ++elapsed_time;
    for (size_t i = 0; i < _states.size(); ++i) {
        const auto index = static_cast<int64_t>(i);
        const BossState& state = *_states[i];
        const bool by_health = static_cast<double>(current_stats.health) <=
                               static_cast<double>(max_stats.health) * state.hp_start;
        // Phases only move forward, so healing does not bring an earlier one back. With starts at
        // 0.5 and 0.25 of 100 health, a drop to 20 begins both in one tick and the later one stays
        // in charge.
        if (index <= _current_state || !(by_health || elapsed_time >= state.timer_start)) continue;
        // Runs before the index and behaviours below are switched, so an override still sees the
        // previous phase in `_current_state`.
        on_state_changed(index);
        if (auto* sounds = service<SoundManager>(*this))
            sounds->play(change_state_sound, 0.0, 0.0, true);
        _current_state = index;
        _current_movement_behavior = state.movement_behavior();
        _current_attack_behavior = state.attack_behavior();
    }
}

void Boss::on_state_changed(int64_t /*new_state*/) {
    // An attack cut off in its wind-up, such as a charge, may have left movement off, and the step
    // that would allow it again belongs to the old phase.
    _can_move = true;
    state_changed.emit(this);
}

void Boss::on_health_updated(int64_t current_val, int64_t max_val) {
    life_bar_->update_value(static_cast<double>(current_val), static_cast<double>(max_val));
}

void Boss::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Enemy::die(knockback_vector, p_cleaning_up);
    // No phase check is needed after death, though the check also tests `dead` itself.
    check_timer_->stop();
    life_bar_->hide();
}

}  // namespace game
