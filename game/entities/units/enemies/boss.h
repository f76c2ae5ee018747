#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Timer;
}  // namespace engine

namespace game {

class BossState;
class UIProgressBar;

// An enemy with phases: the `BossState` children of "States", in order, each taking over the
// movement and the attack once its share of health is reached or the "CheckStateTimer" has
// ticked enough (several may begin at one tick; a phase passed over is skipped for good). Until
// the first it moves and attacks with its own behaviours. Its "LifeBar" follows its health; the
// hits on it never take its speed away. A dead boss enters no more phases.
class Boss : public Enemy {
public:
    static constexpr std::string_view CHANGE_STATE_SOUND =
        "res://entities/units/enemies/boss/phase_roar.wav";
    static constexpr double CHECK_PERIOD = 1.0;         // seconds between two checks of the phases
    static constexpr double DOUBLE_BOSS_HEALTH = 0.75;  // of each of the two bosses
    static constexpr double LIFE_BAR_WIDTH_SHARE = 0.9;
    static constexpr double LIFE_BAR_HEIGHT = 22;

    explicit Boss(double size, std::string name = "Boss");

    std::shared_ptr<engine::AudioStream> change_state_sound;  // none: the shipped one
    int64_t _current_state = -1;
    int64_t elapsed_time = 0;

    // Appends a phase under "States"; only before `init`.
    BossState* add_state(std::unique_ptr<BossState> state);

    // The enemy's set-up, the health cut of `double_boss`, the phases' behaviours.
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    // Run as phase `new_state` begins: movement allowed again, `state_changed`. Kinds add theirs.
    virtual void on_state_changed(int64_t new_state);
    void _on_CheckStateTimer_timeout();
    void on_health_updated(int64_t current_val, int64_t max_val);
    void on_hurt() override {}
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;

    const std::vector<BossState*>& states() const { return _states; }
    engine::Timer* check_timer() const { return check_timer_; }
    UIProgressBar* life_bar() const { return life_bar_; }

protected:
    void _ready() override;

private:
    std::vector<BossState*> _states;
    engine::Node* states_node_ = nullptr;
    engine::Timer* check_timer_ = nullptr;
    UIProgressBar* life_bar_ = nullptr;
};

}  // namespace game
