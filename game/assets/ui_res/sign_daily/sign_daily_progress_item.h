#pragma once

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/singletons/sign_daily_manager.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class MyTextureButton;

// One chest of the sign-in's chest track: its picture (bright while it can be opened, dimmed once
// opened or while its points are missing) over its points. A press is the panel's to judge,
// through `chest_pressed`.
class SignDailyProgressItem : public engine::VBoxContainer {
public:
    explicit SignDailyProgressItem(size_t slot);

    void show_chest(const SignChestSlot& chest);

    size_t slot() const { return slot_; }
    const SignChestSlot& chest() const { return chest_; }
    MyTextureButton* button() const { return button_; }
    engine::Label* points() const { return points_; }

    engine::Signal<size_t> chest_pressed;

protected:
    void _ready() override;

private:
    size_t slot_ = 0;
    SignChestSlot chest_;
    MyTextureButton* button_ = nullptr;
    engine::Label* points_ = nullptr;
};

}  // namespace game
