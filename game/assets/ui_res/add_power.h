#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class PanelClose;

// The power panel "add_power": the power against its maximum, what a run costs, and the day's
// refills for a rewarded ad. A refill paid by its ad adds the power, counts the "BUY_POWER"
// challenge and closes the panel; closing, by any road, emits `ui_close`.
class AddPowerPanel : public engine::Control, public MessagePanel {
public:
    static constexpr const char* NAME = "add_power";

    AddPowerPanel();

    void open(const engine::Dictionary& msg) override;
    // Shows the power and the refills left as they stand.
    void refresh();

    engine::Signal<> ui_close;

    engine::PanelContainer* content() const { return content_; }
    engine::Label* power_label() const { return power_; }
    engine::Button* ad_button() const { return ad_button_; }
    engine::Label* ad_left_label() const { return ad_left_; }
    PanelClose* close_widget() const { return close_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void on_ad_pressed();
    void on_ad_event(const std::string& place, bool given);
    engine::Task<> pop_in();

    engine::PanelContainer* content_ = nullptr;
    engine::Label* power_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Button* ad_button_ = nullptr;
    engine::Label* ad_left_ = nullptr;
    PanelClose* close_ = nullptr;
};

}  // namespace game
