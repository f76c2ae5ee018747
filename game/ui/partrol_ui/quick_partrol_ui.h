#pragma once

#include <cstdint>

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

// The quick-patrol panel "quick_partrol_ui": what 5 hours of patrol pay, the quick patrols left
// in the 24-hour window and the one way the next is paid: an advert, then 10 power twice, then
// 50 crystals. With the window used up the button is disabled and the tip counts down to the
// window's end. Short of power it opens "add_power", short of crystals the crystals offer; the
// patrol service grants each quick patrol and opens its reward popup. Two developer buttons
// (shown with the developer's keys while a window runs) move the window's clock.
class QuickPartrolUi : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = "quick_partrol_ui";
    static constexpr int64_t DEVELOPER_SKIP = 14400;

    QuickPartrolUi();

    engine::BaseButton* close_control() const override;
    void update_buttons();

    void on_ad_pressed();
    void on_power_pressed();
    void on_diamond_pressed();

    MyMenuButton* ad_button() const { return ad_button_; }
    MyMenuButton* power_button() const { return power_button_; }
    MyMenuButton* diamond_button() const { return diamond_button_; }
    engine::Label* count_label() const { return count_label_; }
    engine::Label* time_tip() const { return time_tip_; }
    MyMenuButton* skip_button() const { return skip_button_; }
    MyMenuButton* reset_button() const { return reset_button_; }
    PartrolPreview* preview() const { return preview_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    engine::PanelContainer* board_ = nullptr;
    PartrolPreview* preview_ = nullptr;
    engine::Label* count_label_ = nullptr;
    engine::Label* time_tip_ = nullptr;
    MyMenuButton* ad_button_ = nullptr;
    MyMenuButton* power_button_ = nullptr;
    MyMenuButton* diamond_button_ = nullptr;
    MyMenuButton* skip_button_ = nullptr;
    MyMenuButton* reset_button_ = nullptr;
    PanelClose* close_ = nullptr;
    bool used_up_ = false;
};

}  // namespace game
