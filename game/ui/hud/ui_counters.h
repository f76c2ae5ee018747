#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/box_container.h"

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// A HUD counter: a picture and a number, with a marker control "Position" at the picture,
// the point that collected pickups fly to.
class UICounter : public engine::HBoxContainer {
public:
    static constexpr double ICON_SIZE = 72;

    UICounter(std::string name, std::string icon_path);

    void set_value(int64_t value);
    engine::Label* label() const { return label_; }
    engine::Control* marker() const { return marker_; }

protected:
    void _ready() override;

private:
    std::string icon_path_;
    engine::TextureRect* icon_ = nullptr;
    engine::Control* marker_ = nullptr;
    engine::Label* label_ = nullptr;
};

// The run's materials ("UIGold").
class UIGold : public UICounter {
public:
    UIGold();
    void on_gold_changed(int64_t value) { set_value(value); }
};

// The brass tokens gathered in the run ("UIGoldCoin").
class UIGoldCoin : public UICounter {
public:
    UIGoldCoin();
    void on_gold_coin_changed(int64_t value) { set_value(value); }
};

// The materials left on the ground at the last wave's end ("UIBonusGold"); hidden at 0.
class UIBonusold : public UICounter {
public:
    UIBonusold();
    void update_value(int64_t value) { set_value(value); }
};

}  // namespace game
