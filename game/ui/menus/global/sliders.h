#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "engine/ui/slider.h"
#include "game/singletons/shipped_sounds.h"

namespace engine {
class Label;
}

namespace game {

// A horizontal slider that sounds when it takes the focus and when its value changes.
class MyHSlider : public engine::HSlider {
public:
    static constexpr double VOLUME_DB = -10;
    static constexpr double PITCH_VARIATION = 0.2;

    explicit MyHSlider(std::string name = "MyHSlider");

    std::string focus_entered_sound{shipped_sounds::BUTTON_FOCUS};
    std::string value_change_sound{shipped_sounds::BUTTON_FOCUS};

    void on_focus_entered();
    void on_value_changed(double value);
    void on_pressed();
};

// A setting of the options screen: its name, a slider from 0 to 1 and the value in percent.
class SliderOption : public engine::HBoxContainer {
public:
    explicit SliderOption(std::string name = "SliderOption", std::string title = "");

    // Gives the options' titles the width of the widest, so that their sliders line up.
    static void align_titles(std::initializer_list<SliderOption*> options);

    void set_value(double value);
    engine::Signal<double> value_changed;

    MyHSlider* slider() const { return slider_; }
    engine::Label* title() const { return title_; }
    engine::Label* percent() const { return percent_; }

protected:
    void _enter_tree() override;
    void _ready() override;

private:
    void on_change(double value);
    void show_percent();

    engine::Label* title_ = nullptr;
    MyHSlider* slider_ = nullptr;
    engine::Label* percent_ = nullptr;
};

}  // namespace game
