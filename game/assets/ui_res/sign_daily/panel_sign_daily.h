#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/sign_daily_manager.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class PanelContainer;
class ProgressBar;
}  // namespace engine

namespace game {

class PanelClose;
class SignDailyItem;
class SignDailyProgressItem;

// "PanelSignDaily": the sign-in calendar of this week (days 1 to 6 in a grid, day 7 on its own),
// the chest track's page and the time to the next morning. Pressing a day claims it by its road:
// today at once; tomorrow, once today is signed, for the "Sign_Early" advert ("prior_7_ad_event"
// for day 7); a missed day through the make-up choice "PanelAdChoices" (20 diamonds or the
// "Complement_Signed" advert), signed only when that choice was paid. The service signs, pays
// and saves (SignDailyManager); the panel redraws after every claim. Opened without a message.
class PanelSignDaily : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::SIGN_DAILY;

    PanelSignDaily();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    void on_day_click(int64_t dayNo);
    void on_progress_click(size_t slot);
    // Redraws the calendar, its extras and the chest track from the service.
    void refresh();
    void show_count_down();

    SignDailyItem* day_item(int64_t dayNo) const { return days_[static_cast<size_t>(dayNo - 1)]; }
    SignDailyProgressItem* chest_item(size_t slot) const { return chests_[slot]; }
    engine::Label* countdown() const { return countdown_; }
    engine::Label* points_label() const { return points_; }
    engine::ProgressBar* progress_bar() const { return bar_; }
    // The day waiting for its advert, 0 for none.
    int64_t pending_early_day() const { return pending_early_day_; }

protected:
    void _ready() override;

private:
    void on_ad_event(const std::string& place, bool given);
    void make_up(int64_t dayNo);

    engine::PanelContainer* board_ = nullptr;
    std::array<SignDailyItem*, SignDailyManager::WEEK_DAYS> days_{};
    std::vector<SignDailyProgressItem*> chests_;
    engine::Label* countdown_ = nullptr;
    engine::Label* points_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    PanelClose* close_ = nullptr;
    int64_t pending_early_day_ = 0;
};

}  // namespace game
