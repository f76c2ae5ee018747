#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace game {

// A callable carried in a panel's message (messages hold values and objects only).
class PanelCallback : public engine::Object {
public:
    explicit PanelCallback(std::function<void()> callback) : fn(std::move(callback)) {}
    std::function<void()> fn;
};

// "PanelUnlockModule": tells the player that a feature has opened. The feature's icon and name
// show under a breaking lock; once the lock has broken a tap anywhere flies the icon to the
// button where the feature lives and closes the panel. Taps before that are not taken.
//
// The message: "target_gloabl_pos" (the button's centre on the screen, an array [x, y]),
// "activity_icon" (its icon texture), "activity_name" (its name, already translated) and the
// optional "open_callback" (a PanelCallback, run as the panel opens).
class PanelUnlockModule : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::UNLOCK_MODULE;
    static constexpr const char* LOCK_ICON = "res://ui/tutorial/lock_open.svg";
    // The lock breaks for this long before the panel takes its tap; the icon flies this long.
    static constexpr double UNLOCK_SECONDS = 0.8;
    static constexpr double FLY_SECONDS = 0.5;
    static constexpr double ICON_SIZE = 220;

    PanelUnlockModule();

    void open(const engine::Dictionary& msg) override;
    // The "unlock" animation's end: the tap is taken from now on.
    void animplayer_callback();
    // The panel-wide tap, taken once.
    void on_tap();

    engine::Vector2 target_position() const { return target_; }
    engine::Button* tap_button() const { return tap_; }
    // The tap anywhere, taken once the lock has broken.
    engine::BaseButton* close_control() const override;
    engine::TextureRect* icon() const { return icon_; }
    engine::Label* description() const { return description_; }
    engine::Control* title_group() const { return title_group_; }
    engine::Label* close_tip() const { return close_tip_; }

private:
    engine::Task<> play_unlock();
    engine::Task<> fly_and_close();

    engine::Vector2 target_;
    bool tapped_ = false;
    engine::Control* title_group_ = nullptr;
    engine::TextureRect* lock_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* close_tip_ = nullptr;
    engine::Button* tap_ = nullptr;
};

}  // namespace game
