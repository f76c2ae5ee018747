#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class PanelClose;

// The power panel "add_power": the power against its maximum, what a run costs, and the day's
// refills, for diamonds (at the price of the next one) and for a rewarded ad, each with the buys
// left today. A refill adds the power, counts the "BUY_POWER" challenge and closes the panel; a
// refill whose buys are used up is disabled, and one short of diamonds shows the toast and
// stays. The close widget and a tap beside the board close it too; closing, by any road, emits
// `ui_close`.
class AddPowerPanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::ADD_POWER;

    AddPowerPanel();

    void open(const engine::Dictionary& msg) override;
    // Its close widget's button.
    engine::BaseButton* close_control() const override;
    // Shows the power and the refills left as they stand.
    void refresh();

    engine::Signal<> ui_close;

    engine::PanelContainer* content() const { return content_; }
    engine::Label* power_label() const { return power_; }
    engine::Button* ad_button() const { return ad_button_; }
    engine::Label* ad_left_label() const { return ad_left_; }
    engine::Button* diamond_button() const { return diamond_button_; }
    engine::Label* diamond_left_label() const { return diamond_left_; }
    PanelClose* close_widget() const { return close_; }
    engine::Button* outside_button() const { return outside_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void on_ad_pressed();
    void on_diamond_pressed();
    void bought();
    void close();
    void on_ad_event(const std::string& place, bool given);

    engine::PanelContainer* content_ = nullptr;
    engine::Label* power_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Button* ad_button_ = nullptr;
    engine::Label* ad_left_ = nullptr;
    engine::Button* diamond_button_ = nullptr;
    engine::Label* diamond_left_ = nullptr;
    PanelClose* close_ = nullptr;
    engine::Button* outside_ = nullptr;
};

}  // namespace game
