#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class PanelClose;
class PartrolPreview;

// The patrol panel "partrol_ui": how long the robots have patrolled (up to 12 hours), the
// hourly rates of the player's level and what a claim would pay now, refreshed every second.
// Claim collects once 10 minutes have passed (before that it counts down to them) and closes
// the panel; the quick-patrol button, shown once a zone has been opened, opens "quick_partrol_ui".
// With {"unlock_anim": true} the quick-patrol button grows in beside the claim.
class PartrolUi : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = "partrol_ui";
    static constexpr const char* QUICK_PANEL = "quick_partrol_ui";

    PartrolUi();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    // Shows the patrol as it stands at meta time `now`.
    void show_partrol_info(int64_t now);
    void on_partrol_pressed();
    void on_quick_partrol_pressed();

    int64_t time_span() const { return _tiem_span; }
    engine::Label* time_label() const { return time_label_; }
    engine::Label* max_label() const { return max_label_; }
    engine::Label* gold_rate() const { return gold_rate_; }
    engine::Label* exper_rate() const { return exper_rate_; }
    MyMenuButton* claim_button() const { return claim_button_; }
    MyMenuButton* quick_button() const { return quick_button_; }
    PartrolPreview* preview() const { return preview_; }

protected:
    void _ready() override;

private:
    engine::Task<> play_unlock_anim();
    engine::Task<> pop_in();

    int64_t partrol_start_time_ = 0;
    int64_t _tiem_span = 0;
    bool claimed_ = false;
    engine::PanelContainer* board_ = nullptr;
    engine::Label* time_label_ = nullptr;
    engine::Label* max_label_ = nullptr;
    engine::Label* gold_rate_ = nullptr;
    engine::Label* exper_rate_ = nullptr;
    PartrolPreview* preview_ = nullptr;
    MyMenuButton* claim_button_ = nullptr;
    MyMenuButton* quick_button_ = nullptr;
    PanelClose* close_ = nullptr;
};

}  // namespace game
