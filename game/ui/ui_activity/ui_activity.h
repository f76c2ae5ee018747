#pragma once

#include <cstdint>

#include "engine/ui/control.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class MyMenuButton;

// The activity page, the title screen's tab 3: the entry to the gold challenge. It shows the
// free runs left today (two a morning) on its count label and on the start button's red point,
// starts a free run, offers the day's advert run ("PanelAdActivity") once the free ones are
// used, and counts down to the next 06:00, when the counts start over. With neither kind of run
// left the start button is disabled. Showing the page completes the activity's module tutorial.
class UiActivity : public engine::Control {
public:
    static constexpr const char* NAME = "ActivityPage";

    UiActivity();

    void on_start_pressed();
    void on_visible_changed();
    // Redraws the counts, the red point, the start button and the countdown.
    void refresh();
    void show_count_down_time();
    bool is_in_tutrial() const;

    MyMenuButton* start_button() const { return start_button_; }
    engine::Label* count_label() const { return count_label_; }
    engine::Label* timer_label() const { return timer_label_; }
    engine::Control* red_point() const { return red_point_; }
    engine::Label* red_point_label() const { return red_point_label_; }

protected:
    void _ready() override;

private:
    MyMenuButton* start_button_ = nullptr;
    engine::Label* count_label_ = nullptr;
    engine::Label* timer_label_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Control* red_point_ = nullptr;
    engine::Label* red_point_label_ = nullptr;
};

}  // namespace game
