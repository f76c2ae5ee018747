#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/box_container.h"

namespace engine {
class Label;
class Tween;
}  // namespace engine

namespace game {

class MyTextureButton;

// The top bar's power: "power/max", counted up after a gain, and the time to the next point
// while the power is below the maximum. A press opens "add_power".
class PowerWidget : public engine::HBoxContainer {
public:
    PowerWidget();

    void show_power_info(int64_t factor);
    void show_time_label(int64_t ticks);
    void on_global_timer(int64_t ticks);

    engine::Label* label() const { return label_; }
    engine::Label* count_down_label() const { return count_down_label_; }
    MyTextureButton* texture_button() const { return texture_button_; }

protected:
    void _ready() override;

private:
    bool counting() const;

    engine::Label* label_ = nullptr;
    engine::Label* count_down_label_ = nullptr;
    MyTextureButton* texture_button_ = nullptr;
    std::shared_ptr<engine::Tween> tween_power_;
};

}  // namespace game
