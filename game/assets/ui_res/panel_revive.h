#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class Timer;
}  // namespace engine

namespace game {

// The revive offer "PanelRevive", opened by the player's death: for COUNTDOWN seconds the player
// can come back for crystals (REVIVE_COSTS by the revives already taken in the run; the button
// shows only when the crystals cover it), once a run for a rewarded ad, or give up. A revive
// makes the character invincible for INVINCIBLE_SECONDS through App and counts itself in
// `revives_count`. However it ends (a revive, giving up, the time running out, or the panel
// freed with the scene) it emits `game_revive` once and closes; the opener then reads `death`.
class PanelRevive : public engine::Control, public MessagePanel {
public:
    static constexpr const char* NAME = "PanelRevive";
    static constexpr int64_t COUNTDOWN = 15;
    static constexpr double INVINCIBLE_SECONDS = 3.0;
    static constexpr int64_t REVIVE_COSTS[] = {15, 25, 35};
    static constexpr int64_t NO_DIAMOND_REVIVE = -1;

    PanelRevive();

    // The answer: true until a revive succeeds.
    bool death = true;
    // Seconds left on the countdown.
    int64_t time = COUNTDOWN;

    void open(const engine::Dictionary& msg) override;
    void set_ad_button_visible(bool flag);
    // Freeze and resume the countdown.
    void pause_timer();
    void resume_timer();
    // The buttons again against the current cost and crystals.
    void update_view(bool restart_tween = false);
    // The crystals a revive costs now, NO_DIAMOND_REVIVE once three were taken.
    int64_t revive_cost() const;

    engine::Button* diamond_button() const { return diamond_btn_; }
    engine::Button* ad_button() const { return ad_btn_; }
    engine::Button* close_button() const { return close_btn_; }
    engine::Label* time_label() const { return time_label_; }
    engine::Timer* countdown_timer() const { return countdown_; }

    engine::Signal<> game_revive;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void _on_countdown_timeout();
    void on_diamond_pressed();
    void on_ad_pressed();
    void on_ad_event(const std::string& place, bool given);
    void revive();
    void refuse();
    // Emits the answer once and closes.
    void finish();

    engine::Label* time_label_ = nullptr;
    engine::Button* diamond_btn_ = nullptr;
    engine::Button* ad_btn_ = nullptr;
    engine::Button* close_btn_ = nullptr;
    engine::Timer* countdown_ = nullptr;
    bool answered_ = false;
};

}  // namespace game
