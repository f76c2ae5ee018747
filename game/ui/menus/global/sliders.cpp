/*
 * Builds a titled percent row and the slider inside it that makes sounds. A move of the inner
 * slider emits its `value_changed`, which plays the sound and also reaches
 * `SliderOption::on_change`, where the percent text is rewritten before the row's own
 * `value_changed` goes out. `set_value` sets the slider without its signal and calls `on_change`
 * itself, so listeners of the row are told but no sound plays.
 */
#include "game/ui/menus/global/sliders.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ui/label.h"
#include "game/ui/menus/global/ui_sound.h"

namespace game {

MyHSlider::MyHSlider(std::string name) : engine::HSlider(std::move(name)) {
    focus_entered.connect(this, &MyHSlider::on_focus_entered);
    value_changed.connect(this, &MyHSlider::on_value_changed);
}

void MyHSlider::on_focus_entered() {
    play_ui_sound(*this, focus_entered_sound, VOLUME_DB, PITCH_VARIATION);
}
void MyHSlider::on_value_changed(double /*value*/) {
    play_ui_sound(*this, value_change_sound, VOLUME_DB, PITCH_VARIATION);
}
void MyHSlider::on_pressed() {
    play_ui_sound(*this, value_change_sound, VOLUME_DB, PITCH_VARIATION);
}

SliderOption::SliderOption(std::string name, std::string title)
    : engine::HBoxContainer(std::move(name)) {
    title_ = add_new<engine::Label>("Label", std::move(title));
    slider_ = add_child(std::make_unique<MyHSlider>());
    slider_->set_min(0);
    slider_->set_max(1);
    slider_->set_step(0.01);
    slider_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    percent_ = add_new<engine::Label>("Percent");
    percent_->set_auto_translate(false);
    slider_->value_changed.connect(this, &SliderOption::on_change);
}

// Takes two passes, because the widest title is known only once each has been measured: titles 80
// and 120 wide both get 120.
void SliderOption::align_titles(std::initializer_list<SliderOption*> options) {
    double widest = 0;
    for (const SliderOption* option : options)
        widest = std::max(widest, option->title_->get_combined_minimum_size().x);
    for (SliderOption* option : options) option->title_->set_custom_minimum_size({widest, 0});
}

void SliderOption::_enter_tree() { show_percent(); }

void SliderOption::_ready() {
    // The widest value keeps its room, so that the slider keeps its length as it moves.
    percent_->set_text("100%");
    percent_->set_custom_minimum_size({percent_->get_combined_minimum_size().x, 0});
    percent_->set_align(engine::HAlign::RIGHT);
    show_percent();
}

void SliderOption::set_value(double value) {
    slider_->set_value_no_signal(value);
    // Passes on what the slider now holds, not the raw argument.
    on_change(slider_->get_value());
}

void SliderOption::on_change(double value) {
    show_percent();
    value_changed.emit(value);
}

void SliderOption::show_percent() {
    // Rounding matters here: 0.29 * 100 comes out just below 29 in doubles, and plain truncation
    // would show 28%.
    percent_->set_text(std::to_string(std::lround(slider_->get_value() * 100)) + "%");
}

}  // namespace game
