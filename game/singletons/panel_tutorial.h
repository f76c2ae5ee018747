#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/math/vector2.h"
#include "engine/render/canvas_layer.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Button;
class Control;
class DimRect;
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

// The tutorial overlay: a layer above every panel that darkens the screen but for a hole over
// one control, points a hand at it with a hint bubble, and takes the tap on the control's
// rectangle itself. The tap completes the step with the tutorial service, frees the overlay
// through it and then runs the caller's action once (most often the control's own press).
// Two pages stand in for a pointer: the movement page (a hand tracing a figure eight, the tree
// paused until the tap) and the collect-gold page (App's soft pause until the tap).
//
// Made and owned by TutorialManager, one per step; it takes taps while the tree is paused.
class PanelTutorial : public engine::CanvasLayer {
public:
    static constexpr const char* NAME = panel_names::TUTORIAL;
    static constexpr int LAYER = 90;  // above UI's "Normal" and "Middle"
    static constexpr const char* HAND_ICON = "res://ui/tutorial/hand.svg";
    static constexpr const char* BUBBLE_ICON = "res://ui/tutorial/hint_bubble.svg";
    static constexpr double HAND_SIZE = 150;
    // The pointing finger's tap: the press and the release each take this long, and it
    // rests this long between taps.
    static constexpr double HAND_PRESS_SECONDS = 0.3;
    static constexpr double HAND_REST_SECONDS = 2.4;
    static constexpr double BUBBLE_WIDTH = 560;
    static constexpr double BUBBLE_HEIGHT = 230;
    // The special hand's turn, in degrees.
    static constexpr double SPECIAL_HAND_ROTATION = -130;
    // Where the hand's fingertip is in its picture: it turns and pulses about it.
    static constexpr engine::Vector2 HAND_TIP{HAND_SIZE * 0.16, HAND_SIZE * 0.08};

    using Callback = std::function<void()>;

    PanelTutorial();

    // The in-run step shown; 0 for the menus' module pointers.
    int64_t currency_type = 0;

    void show_panel();
    void hide_panel();
    // The movement page; pauses the tree.
    void show_panel_operation(int64_t type);
    // Points at `target` after `delay` seconds with the hint `msg` ("" for none).
    void show_rect(const engine::Control* target, int64_t type, const std::string& msg,
                   double delay = 0, Callback node_callback = {});
    // The collect-gold page; holds App's soft pause.
    void show_collect_Gold_Content(int64_t type);
    // A module pointer of the menus, at once.
    void show_external_tutorial(const engine::Control* target, const std::string& msg,
                                Callback node_callback);
    // A module pointer that stays out of sight until `yield_signal` fires (at once when its
    // emitter is gone).
    void show_external_tutorial_yield(const engine::Control* target, Callback node_callback,
                                      engine::Signal<>& yield_signal);

    // The tap on the target (or anywhere, on the two pages).
    void _on_TextureButton_pressed();

    // Emitted on the frame after a pointer was asked for, when the layout has settled.
    engine::Signal<> yield_finish;

    engine::Control* delay_content() const { return delay_content_; }
    engine::Control* simple_content() const { return simple_content_; }
    engine::Control* oper_content() const { return oper_content_; }
    engine::Control* collect_gold_content() const { return collect_gold_content_; }
    engine::DimRect* dim() const { return dim_; }
    engine::TextureRect* hand() const { return hand_; }
    engine::Control* info_bg() const { return info_bg_; }
    engine::Control* info_bg2() const { return info_bg2_; }
    engine::Label* info_label() const { return info_label_; }
    engine::Label* info_label2() const { return info_label2_; }
    engine::Label* special_label() const { return special_label_; }
    engine::Button* close_rect() const { return close_rect_; }
    engine::Control* touch_mask() const { return touch_mask_; }

protected:
    void _ready() override;

private:
    engine::Task<> point_after(engine::Handle<const engine::Control> target, std::string msg,
                               double delay);
    engine::Task<> point_when(engine::Handle<const engine::Control> target,
                              engine::Signal<>& yield_signal);
    engine::Task<> yield_show_rect(engine::Handle<const engine::Control> target, std::string text);
    void show_hand_tutorial(const engine::Control& target);
    void place_bubble(const std::string& text);
    engine::Vector2 panel_size() const;
    engine::Vector2 on_screen(engine::Vector2 position, engine::Vector2 size) const;
    void play_hand_scale();
    void play_path_move();

    Callback callback_;
    bool tapped_ = false;
    bool tree_paused_ = false;
    bool app_paused_ = false;

    engine::Control* delay_content_ = nullptr;
    engine::Control* simple_content_ = nullptr;
    engine::DimRect* dim_ = nullptr;
    engine::TextureRect* hand_ = nullptr;
    engine::Control* info_bg_ = nullptr;
    engine::TextureRect* info_bubble_ = nullptr;
    engine::Label* info_label_ = nullptr;
    engine::Control* info_bg2_ = nullptr;
    engine::Label* info_label2_ = nullptr;
    engine::Label* special_label_ = nullptr;
    engine::Control* oper_content_ = nullptr;
    engine::TextureRect* hand2_ = nullptr;
    engine::Control* collect_gold_content_ = nullptr;
    engine::Button* close_rect_ = nullptr;
    engine::Control* touch_mask_ = nullptr;
    std::shared_ptr<engine::Tween> hand_tween_;
};

}  // namespace game
