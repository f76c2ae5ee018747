#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/revive_prompt.h"
#include "game/singletons/ui_panel.h"
#include "game/ui/menus/global/price_buttons.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
class TextureProgressBar;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class PanelClose;

// The revive offer "PanelRevive", opened by the player's death: for COUNTDOWN seconds, shown on
// a clock that drains over `auto_give_up_time`, the player can come back for crystals
// (REVIVE_COSTS by the revives already taken in the run; the button shows only when the
// crystals cover it, else a button leads to the crystals offer), once a run for a rewarded ad,
// or give up once `give_up_enable_time` seconds of running time have passed. A revive makes
// the character invincible for INVINCIBLE_SECONDS through App and counts itself in
// `revives_count`. However it ends (a revive, giving up, the time running out, or the panel
// freed with the scene) it emits `game_revive` once and closes; the opener then reads `death`.
class PanelRevive : public engine::Control,
                    public RevivePrompt,
                    public MessagePanel,
                    public ClosablePanel {
public:
    static constexpr const char* CRYSTALS_OFFER = panel_names::CRYSTALS_OFFER;
    static constexpr int64_t COUNTDOWN = 15;
    static constexpr double INVINCIBLE_SECONDS = 3.0;
    static constexpr int64_t REVIVE_COSTS[] = {15, 25, 35};
    static constexpr int64_t NO_DIAMOND_REVIVE = -1;
    // The clock's value when full; it sweeps down to 0.
    static constexpr double CLOCK_FULL = 1000;

    PanelRevive();

    // Seconds left on the countdown.
    int64_t time = COUNTDOWN;
    double give_up_enable_time = 5.0;
    double auto_give_up_time = static_cast<double>(COUNTDOWN);
    std::string ad_placeId{AdManager::RESURRECTION};

    void open(const engine::Dictionary& msg) override;
    void set_ad_button_visible(bool flag) override;
    // Freeze and resume the countdown, the give-up timer and the clock together.
    void pause_timer();
    void resume_timer();
    bool is_timer_paused() const { return timers_paused_; }
    // The buttons again against the current cost and crystals, the give-up buttons hidden; with
    // `restart_tween` the clock starts its sweep again.
    void update_view(bool restart_tween = false);
    // The crystals a revive costs now, NO_DIAMOND_REVIVE once three were taken.
    int64_t revive_cost() const;

    ButtonWithIcon* diamond_button() const { return diamond_btn_; }
    engine::Button* get_diamonds_button() const { return get_diamonds_btn_; }
    engine::Button* ad_button() const { return ad_btn_; }
    engine::Button* close_button() const { return close_btn_; }
    // Giving up, once it shows.
    engine::BaseButton* close_control() const override;
    PanelClose* close_widget() const { return close_; }
    engine::Label* time_label() const { return time_label_; }
    engine::TextureProgressBar* clock() const { return clock_; }
    engine::Timer* countdown_timer() const { return countdown_; }
    engine::Timer* give_up_timer() const { return give_up_; }
    engine::PanelContainer* board() const { return board_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void _on_countdown_timeout();
    void _on_GiveUpTimer_timeout();
    void set_give_up_visible(bool flag);
    void restart_clock();
    void on_diamond_pressed();
    void on_get_diamonds_pressed();
    void on_ad_pressed();
    void on_ad_event(const std::string& place, bool given);
    void revive();
    void refuse();
    // Emits the answer once and closes.
    void finish();

    engine::PanelContainer* board_ = nullptr;
    PanelClose* close_ = nullptr;
    engine::TextureProgressBar* clock_ = nullptr;
    engine::Label* time_label_ = nullptr;
    ButtonWithIcon* diamond_btn_ = nullptr;
    engine::Button* get_diamonds_btn_ = nullptr;
    engine::Button* ad_btn_ = nullptr;
    engine::Button* close_btn_ = nullptr;
    engine::Timer* countdown_ = nullptr;
    engine::Timer* give_up_ = nullptr;
    std::shared_ptr<engine::Tween> _clock_tween;
    bool timers_paused_ = false;
    bool answered_ = false;
};

}  // namespace game
