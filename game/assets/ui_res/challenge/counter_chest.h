#pragma once

#include <cstdint>

#include "engine/ui/box_container.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class CustomDataIntValue;
class CustomData;
class MyTextureButton;

// A chest that fills with a counter of the counter files and, full, pays crystals and random
// robot pieces: the task-completion chest (daily tasks claimed) and the advert chest (rewarded
// adverts watched). A claim pays, sets the counter back to 0 (what was counted beyond the goal is
// dropped) and shows what it paid in "panel_reward_ui".
class CounterChest : public engine::VBoxContainer {
public:
    struct Kind {
        const char* name;
        CustomDataIntValue CustomData::*counter;
        int64_t complete_progress;
        int64_t diamonds_count;
        int64_t character_piece_count;
        const char* title_key;
    };
    static const Kind COMPLETION;
    static const Kind ACCUMULATED_ADS;
    static constexpr double SIZE = 110;

    explicit CounterChest(const Kind& kind);

    // Reads the counter and redraws.
    void update_view();
    // Claims when the counter has reached the goal.
    void on_pressed();

    int64_t progress() const;
    const Kind& kind() const { return kind_; }
    engine::Label* label() const { return label_; }
    MyTextureButton* chest() const { return chest_; }

protected:
    void _ready() override;

private:
    void claim();
    CustomDataIntValue* counter() const;

    const Kind& kind_;
    MyTextureButton* chest_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace game
