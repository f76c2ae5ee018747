#pragma once

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/scripts/gen/types.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class MyTextureButton;

// A chest of the seven-day event's points bar (the end reward too): its picture, bright while
// its points are reached and it is unclaimed (brightest when it is next in line), dimmed once
// claimed, over its points. The panel judges a press (`on_reward_click`).
class SevenDayItem : public engine::VBoxContainer {
public:
    explicit SevenDayItem(const char* name, double size);

    void show_item(const GameDRSevenDayReward& config, bool reached, bool next, bool gained);

    const GameDRSevenDayReward* config() const { return config_; }
    bool reached() const { return reached_; }
    bool next() const { return next_; }
    bool gained() const { return gained_; }
    MyTextureButton* button() const { return button_; }
    engine::Label* points() const { return points_; }

    engine::Signal<SevenDayItem*> on_reward_click;

protected:
    void _ready() override;

private:
    const GameDRSevenDayReward* config_ = nullptr;
    bool reached_ = false;
    bool next_ = false;
    bool gained_ = false;
    MyTextureButton* button_ = nullptr;
    engine::Label* points_ = nullptr;
};

}  // namespace game
