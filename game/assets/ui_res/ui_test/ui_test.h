#pragma once

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// The developer panel "ui_test", opened by App at start-up when the global table's test mode is
// on in a development build: a strip of buttons over every screen that moves the meta clock a
// day on, makes the pests take a hundredfold damage, keeps the robot unhurt, opens every zone
// and skips the module tutorials, with the frame rate beside them. UI never counts it as
// showing, so it holds back no popup and no tutorial.
class UITest : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::TEST_PANEL;
    static constexpr const char* SUB_DIR = panel_names::TEST_PANEL_DIR;
    // The zones "AllZones" opens, up to this one.
    static constexpr int64_t ALL_ZONES = 8;
    static constexpr int64_t ZONE_CHARACTER = 10001;

    UITest();

    void open(const engine::Dictionary& /*msg*/) override {}

    void _on_NextDay_pressed();
    void _on_TestDamage_pressed();
    void _on_NoHurt_pressed();
    void _on_AllZones_pressed();
    void _on_SkipTutorial_pressed();

    engine::Button* next_day_button() const { return next_day_; }
    engine::Button* damage_button() const { return damage_; }
    engine::Button* no_hurt_button() const { return no_hurt_; }
    engine::Button* all_zones_button() const { return all_zones_; }
    engine::Button* skip_tutorial_button() const { return skip_tutorial_; }
    engine::Label* fps_label() const { return fps_label_; }
    engine::BaseButton* close_control() const override;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void show_damage();
    void show_no_hurt();

    engine::Button* next_day_ = nullptr;
    engine::Button* damage_ = nullptr;
    engine::Button* no_hurt_ = nullptr;
    engine::Button* all_zones_ = nullptr;
    engine::Button* skip_tutorial_ = nullptr;
    engine::Label* fps_label_ = nullptr;
};

}  // namespace game
