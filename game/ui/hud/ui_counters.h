#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/box_container.h"

namespace engine {
class Control;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

// A HUD counter: a picture and a number, with a marker control "Position" at the picture,
// the point that collected pickups fly to. It shows the run's number as it enters the tree, and
// bounces when the number grows: it grows to `bounce_scale` until its bounce timer ends (our
// counters' pictures carry their own colours, so no tint comes with it).
class UICounter : public engine::HBoxContainer {
public:
    static constexpr double ICON_SIZE = 72;
    static constexpr double BOUNCE_TIME = 0.12;

    UICounter(std::string name, std::string icon_path, double bounce_scale);

    void set_value(int64_t value);
    void bounce();
    bool is_bouncing() const;
    engine::Label* label() const { return label_; }
    engine::Control* marker() const { return marker_; }
    engine::TextureRect* icon() const { return icon_; }

protected:
    void _ready() override;
    // The run's number this counter shows.
    virtual int64_t run_value() const = 0;

private:
    void on_bounce_timeout();

    std::string icon_path_;
    double bounce_scale_;
    int64_t shown_ = 0;
    engine::TextureRect* icon_ = nullptr;
    engine::Control* marker_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Timer* bounce_timer_ = nullptr;
};

// The run's materials ("UIGold").
class UIGold : public UICounter {
public:
    UIGold();
    void on_gold_changed(int64_t value) { set_value(value); }

protected:
    int64_t run_value() const override;
};

// The brass tokens gathered in the run ("UIGoldCoin").
class UIGoldCoin : public UICounter {
public:
    UIGoldCoin();
    void on_gold_coin_changed(int64_t value) { set_value(value); }

protected:
    int64_t run_value() const override;
};

// The materials left on the ground at the last wave's end ("UIBonusGold"); hidden at 0.
class UIBonusold : public UICounter {
public:
    UIBonusold();
    void update_value(int64_t value) { set_value(value); }

protected:
    int64_t run_value() const override;
};

}  // namespace game
