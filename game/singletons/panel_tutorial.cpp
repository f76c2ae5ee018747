/*
 * Builds the tutorial layer once in the constructor and then shows one of three contents: a
 * pointer at a control, the movement page or the collect-gold page. The pointer requests store the
 * caller's action and start a coroutine that waits for a delay, a signal or nothing, then for one
 * frame, before it reads the control's rectangle and lays out hole, hand and bubble from it. The
 * pages skip that wait and stretch the tap button over the screen. Each way ends in the button's
 * press handler, which undoes the pauses taken here, completes the step and runs the action.
 */
#include "game/singletons/panel_tutorial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/dim_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// Between the bubble's edge and its text: the plate's rim and its tail.
constexpr double BUBBLE_PADDING = 34;
// The movement page's figure eight: its half width and half height, and one loop's time.
constexpr double EIGHT_HALF_WIDTH = 260;
constexpr double EIGHT_HALF_HEIGHT = 150;
constexpr double EIGHT_SECONDS = 2.4;

// The container covers its parent yet ignores the mouse, so that a tap falls through to what
// should take it.
engine::Control* full_screen(engine::Node* parent, const char* name) {
    auto* control = parent->add_new<engine::Control>(name);
    control->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    control->set_mouse_filter(engine::MouseFilter::IGNORE);
    return control;
}

// The outline colour suits text on a bubble; the two pages override it, since their hint stands
// straight on the dark backdrop.
engine::Label* hint_label(engine::Node* parent, const char* name) {
    auto* label = parent->add_new<engine::Label>(name);
    label->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    label->add_theme_color_override("font_color", panel_look::OUTLINE);
    label->set_align(engine::HAlign::CENTER);
    label->set_valign(engine::VAlign::CENTER);
    label->set_autowrap(true);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

// A hint bubble: its picture with the text over it, `BUBBLE_WIDTH` by `BUBBLE_HEIGHT`.
engine::Control* bubble(engine::Node* parent, const char* name, engine::TextureRect*& picture,
                        engine::Label*& label) {
    auto* box = parent->add_new<engine::Control>(name);
    box->set_size({PanelTutorial::BUBBLE_WIDTH, PanelTutorial::BUBBLE_HEIGHT});
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    // `_ready` looks the second bubble's picture up by this name, so the two strings must stay the
    // same.
    picture = box->add_new<engine::TextureRect>("Bubble");
    picture->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::SCALE);
    picture->set_mouse_filter(engine::MouseFilter::IGNORE);
    label = hint_label(box, "Label");
    label->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, BUBBLE_PADDING);
    return box;
}

// Gives the bubble its text and its height: its picture's own, or taller when the wrapped text
// needs it, so that no line runs out of the bubble.
void fill_bubble(engine::Control& box, engine::Label& label, const std::string& text) {
    label.set_text(text);
    // Measured at the width the label really has, 560 - 2 * 34 = 492. A text 162 high still fits
    // the standard 230; one 200 high makes the box 268.
    const double text_height =
        label.measure_text(PanelTutorial::BUBBLE_WIDTH - 2 * BUBBLE_PADDING).y;
    box.set_size(
        {PanelTutorial::BUBBLE_WIDTH,
         std::max(PanelTutorial::BUBBLE_HEIGHT, std::ceil(text_height) + 2 * BUBBLE_PADDING)});
}

}  // namespace

PanelTutorial::PanelTutorial() : engine::CanvasLayer(NAME, LAYER) {
    // The movement page pauses the tree, and the tap that ends the pause is handled by this layer:
    // if it stopped with the tree, the pause could not be lifted from here.
    set_process_mode(engine::ProcessMode::ALWAYS);

    delay_content_ = full_screen(this, "DelayContent");
    simple_content_ = full_screen(delay_content_, "SimpleContent");
    dim_ = simple_content_->add_new<engine::DimRect>("ColorRect", panel_look::BACKDROP);
    dim_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    hand_ = simple_content_->add_new<engine::TextureRect>("Hand");
    hand_->set_size({HAND_SIZE, HAND_SIZE});
    // Scale and rotation both work about the fingertip, so the tip stays on its spot while the
    // hand pulses or is turned.
    hand_->set_pivot_offset(HAND_TIP);
    hand_->set_expand(true);
    hand_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    hand_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // This picture needs no member: it is flipped here so that its tail points down, and fetched
    // by name when the textures are loaded.
    engine::TextureRect* second_bubble = nullptr;
    info_bg_ = bubble(simple_content_, "InfoBg", info_bubble_, info_label_);
    info_bg2_ = bubble(simple_content_, "InfoBg2", second_bubble, info_label2_);
    second_bubble->set_flip_v(true);
    info_bg2_->set_visible(false);
    special_label_ = simple_content_->add_new<engine::Label>("Label");
    special_label_->add_theme_font_size_override("font_size", text_size::ACTION);
    special_label_->add_theme_color_override("font_color", panel_look::TEXT);
    special_label_->set_align(engine::HAlign::CENTER);
    special_label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    special_label_->set_visible(false);

    oper_content_ = full_screen(delay_content_, "OperContent");
    auto* oper_dim = oper_content_->add_new<engine::ColorRect>("Dim", panel_look::BACKDROP);
    oper_dim->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    oper_dim->set_mouse_filter(engine::MouseFilter::IGNORE);
    hand2_ = oper_content_->add_new<engine::TextureRect>("Hand2");
    hand2_->set_size({HAND_SIZE, HAND_SIZE});
    hand2_->set_expand(true);
    hand2_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    hand2_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* oper_hint = hint_label(oper_content_, "Hint");
    oper_hint->add_theme_color_override("font_color", panel_look::TEXT);
    // The preset comes first because it writes the offsets too. The four lines after it then give
    // a box 960 wide and 120 high that ends 300 above the bottom edge.
    oper_hint->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_BOTTOM);
    oper_hint->set_offset(engine::Side::TOP, -420);
    oper_hint->set_offset(engine::Side::BOTTOM, -300);
    oper_hint->set_offset(engine::Side::LEFT, -480);
    oper_hint->set_offset(engine::Side::RIGHT, 480);
    oper_hint->set_text("TUTORIAL_MOVE");
    oper_content_->set_visible(false);

    collect_gold_content_ = full_screen(delay_content_, "Collect_Gold_Content");
    auto* gold_dim = collect_gold_content_->add_new<engine::ColorRect>("Dim", panel_look::BACKDROP);
    gold_dim->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    gold_dim->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* gold_hint = hint_label(collect_gold_content_, "Hint");
    gold_hint->add_theme_color_override("font_color", panel_look::TEXT);
    gold_hint->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    gold_hint->set_offset(engine::Side::LEFT, -460);
    gold_hint->set_offset(engine::Side::RIGHT, 460);
    gold_hint->set_text("TUTORIAL_COLLECT_GOLD");
    collect_gold_content_->set_visible(false);

    // The button is a child of the layer, not of `delay_content_`, so hiding the content does not
    // hide it. Its rectangle is set by whichever page or pointer is shown.
    close_rect_ = add_new<engine::Button>("CloseRect");
    close_rect_->set_flat(true);
    close_rect_->set_focus_mode(engine::FocusMode::NONE);
    close_rect_->pressed.connect(this, &PanelTutorial::_on_TextureButton_pressed);

    // Added last, so that it lies over the button as well: while it is visible, taps reach neither
    // the button nor the screen below.
    touch_mask_ = add_new<engine::Control>("TouchMask");
    touch_mask_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    touch_mask_->set_mouse_filter(engine::MouseFilter::STOP);
    touch_mask_->set_visible(false);
}

void PanelTutorial::_ready() {
    auto& textures = engine_of(*this).textures();
    hand_->set_texture(textures.load(HAND_ICON));
    hand2_->set_texture(textures.load(HAND_ICON));
    info_bubble_->set_texture(textures.load(BUBBLE_ICON));
    if (auto* second = dynamic_cast<engine::TextureRect*>(info_bg2_->get_node_or_null("Bubble")))
        second->set_texture(textures.load(BUBBLE_ICON));
    show_panel();
}

// The content fills the layer, so its size is the area that positions and hole fractions are
// reckoned in.
engine::Vector2 PanelTutorial::panel_size() const { return delay_content_->get_size(); }

// A bubble near an edge is moved in until the whole of it shows.
engine::Vector2 PanelTutorial::on_screen(engine::Vector2 position, engine::Vector2 size) const {
    // The inner `max` keeps the upper bound from going below 0, which `std::clamp` does not allow.
    // A box larger than the screen therefore starts at 0 and runs over the far edge.
    const engine::Vector2 screen = panel_size();
    return {std::clamp(position.x, 0.0, std::max(0.0, screen.x - size.x)),
            std::clamp(position.y, 0.0, std::max(0.0, screen.y - size.y))};
}

void PanelTutorial::show_panel() {
    set_visible(true);
    play_hand_scale();
}

void PanelTutorial::hide_panel() {
    set_visible(false);
    // The tween loops without end, so it has to be stopped by hand; `show_panel` makes a new one.
    if (hand_tween_) hand_tween_->kill();
    hand_tween_.reset();
}

// The finger taps, then holds still a while before it taps again: a guide left showing draws
// only while the finger moves, not every frame.
void PanelTutorial::play_hand_scale() {
    // A second call would otherwise leave two endless tweens setting the same scale.
    if (hand_tween_) hand_tween_->kill();
    hand_tween_ = create_tween();
    hand_tween_->set_loops();
    auto scale_to = [this](double to, double seconds) {
        hand_tween_->tween_property<engine::Vector2>(
            hand_, [this] { return hand_->get_scale(); },
            [this](const engine::Vector2& s) { hand_->set_scale(s); }, {to, to}, seconds);
    };
    // One round lasts 0.3 + 0.3 + 2.4 = 3 seconds, of which the hand moves for 0.6.
    scale_to(0.85, HAND_PRESS_SECONDS);
    scale_to(1.0, HAND_PRESS_SECONDS);
    hand_tween_->tween_interval(HAND_REST_SECONDS);
}

void PanelTutorial::play_path_move() {
    // One loop of the eight: x goes round once while y goes round twice.
    auto path = create_tween();
    path->set_loops();
    path->tween_method<double>(
        [this](const double& t) {
            // At t = 0 the hand is at the centre, at 0.125 about 184 right and 150 down, at 0.25
            // fully 260 right and level again. Both ends of the loop meet at the centre, so it
            // repeats without a jump.
            const double turn = 2 * std::numbers::pi * t;
            // Read anew on each step, so the path stays centred when the screen changes its size.
            const engine::Vector2 centre = panel_size() * 0.5;
            hand2_->set_position(centre +
                                 engine::Vector2{EIGHT_HALF_WIDTH * std::sin(turn),
                                                 EIGHT_HALF_HEIGHT * std::sin(2 * turn)} -
                                 hand2_->get_size() * 0.5);
        },
        0.0, 1.0, EIGHT_SECONDS);
}

// The two pages take the tap anywhere.
void PanelTutorial::show_panel_operation(int64_t type) {
    // The tap handler reports this type as complete, so it has to be set before the page can be
    // tapped.
    currency_type = type;
    simple_content_->set_visible(false);
    collect_gold_content_->set_visible(false);
    oper_content_->set_visible(true);
    close_rect_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    play_path_move();
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->in_game_tutoria(TutorialManager::type_name(type), type);
    get_tree()->set_pause(true);
    // Remembered so that the tap lifts a pause this overlay made and leaves any other alone.
    tree_paused_ = true;
}

void PanelTutorial::show_collect_Gold_Content(int64_t type) {
    currency_type = type;
    if (auto* app = service<App>(*this)) {
        app->pause();
        // Set only when App was there to be paused, so that each `unpause` answers a `pause`.
        app_paused_ = true;
    }
    collect_gold_content_->set_visible(true);
    simple_content_->set_visible(false);
    oper_content_->set_visible(false);
    close_rect_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->in_game_tutoria(TutorialManager::type_name(type), type);
}

void PanelTutorial::show_rect(const engine::Control* target, int64_t type, const std::string& msg,
                              double delay, Callback node_callback) {
    // Stored before the coroutine starts, as the press handler takes the action from here.
    callback_ = std::move(node_callback);
    currency_type = type;
    // Blocks taps through the delay and the layout frame, while the button does not yet lie over
    // the target; `yield_show_rect` lifts it.
    touch_mask_->set_visible(true);
    start(point_after(target, msg, delay));
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->in_game_tutoria(TutorialManager::type_name(type), type);
}

// The target travels as a handle and the text by value, because both must outlast the caller's
// arguments while the coroutine waits.
engine::Task<> PanelTutorial::point_after(engine::Handle<const engine::Control> target,
                                          std::string msg, double delay) {
    // Without a delay even this short wait is skipped, and the content is not hidden first.
    if (delay != 0) {
        simple_content_->set_visible(false);
        co_await engine::wait_seconds(this, delay);
    }
    co_await yield_show_rect(target, msg);
}

void PanelTutorial::show_external_tutorial(const engine::Control* target, const std::string& msg,
                                           Callback node_callback) {
    // `currency_type` is left as it is, 0 on a fresh overlay, and no analytics event is sent for
    // these pointers.
    callback_ = std::move(node_callback);
    touch_mask_->set_visible(true);
    start(yield_show_rect(target, msg));
}

void PanelTutorial::show_external_tutorial_yield(const engine::Control* target,
                                                 Callback node_callback,
                                                 engine::Signal<>& yield_signal) {
    callback_ = std::move(node_callback);
    // The touch mask stays off here, unlike in the other pointer requests: the player can go on
    // using the menus until the signal fires.
    delay_content_->set_visible(false);
    start(point_when(target, yield_signal));
}

engine::Task<> PanelTutorial::point_when(engine::Handle<const engine::Control> target,
                                         engine::Signal<>& yield_signal) {
    // Woken "gone" when the emitter was freed first: then it points at once.
    co_await yield_signal;
    co_await yield_show_rect(target, "");
}

engine::Task<> PanelTutorial::yield_show_rect(engine::Handle<const engine::Control> target,
                                              std::string text) {
    // One frame, so that the screen under the overlay has its layout.
    co_await engine::wait_idle_frame(this);
    // Goes out before the target's rectangle is read and before the touch mask is lifted.
    yield_finish.emit();
    // Both are switched on again because the waits hide different ones: the signal wait
    // `delay_content_`, the delay `simple_content_`.
    delay_content_->set_visible(true);
    simple_content_->set_visible(true);
    oper_content_->set_visible(false);
    if (const engine::Control* control = target.get()) {
        show_hand_tutorial(*control);
    } else {
        // The control went away meanwhile: the whole screen takes the tap.
        close_rect_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        hand_->set_visible(false);
    }
    // Lifted once the button has its final rectangle, whether that is the target's or the whole
    // screen.
    touch_mask_->set_visible(false);
    place_bubble(text);
}

void PanelTutorial::show_hand_tutorial(const engine::Control& target) {
    // The rectangle is taken once: hole, button and hand do not follow a target that moves or
    // resizes later.
    const engine::Rect2 rect = target.get_global_rect();
    // Position and size are plain coordinates only with the anchors in one corner; a full-screen
    // preset would keep stretching the button.
    close_rect_->set_anchors_preset(engine::LayoutPreset::TOP_LEFT);
    close_rect_->set_position(rect.position);
    close_rect_->set_size(rect.size);
    hand_->set_rotation_degrees(0);
    // Places the picture's corner, not the tip. For a target at (400, 800) sized 200 by 100 the
    // hand goes to (560, 880) and its tip to (584, 892), still inside the target.
    hand_->set_position(rect.position + rect.size * 0.8);
    auto* tutorials = service<TutorialManager>(*this);
    // The special hand is a one-time request: text and flag are cleared once used, but stay
    // pending when it does not apply to this step.
    if (tutorials && tutorials->special_finger && tutorials->special_hand_applies()) {
        // Turned to point down at the middle of the control's top edge, its fingertip there.
        hand_->set_rotation_degrees(SPECIAL_HAND_ROTATION);
        // The tip is the pivot, so subtracting it lands the tip on the edge whatever the rotation:
        // for the same target at (500, 800), with the hand at (476, 788).
        hand_->set_position(engine::Vector2{rect.position.x + 0.5 * rect.size.x, rect.position.y} -
                            HAND_TIP);
        // The tip reads across the screen, above the turned hand.
        special_label_->set_anchors_preset(engine::LayoutPreset::TOP_LEFT);
        special_label_->set_position({0, rect.position.y - HAND_SIZE - 100});
        special_label_->set_size({panel_size().x, 80});
        special_label_->set_text(tutorials->special_text);
        special_label_->set_visible(!tutorials->special_text.empty());
        tutorials->special_text.clear();
        tutorials->special_finger = false;
    }
    hand_->set_visible(true);
    const engine::Vector2 size = panel_size();
    // The hole is given in fractions of the screen: a target at (270, 480) sized 216 by 96 on 1080
    // by 1920 gives (0.25, 0.25) and (0.2, 0.05). Before layout the size can be 0, and the
    // division is skipped.
    if (size.x > 0 && size.y > 0) {
        dim_->set_cull_uv_position({rect.position.x / size.x, rect.position.y / size.y});
        dim_->set_cull_uv_size({rect.size.x / size.x, rect.size.y / size.y});
    }
}

// Works from the hand's position, so `show_hand_tutorial` must have run first. When the target is
// gone, the hidden hand's last position still serves.
void PanelTutorial::place_bubble(const std::string& text) {
    const engine::Vector2 hand = hand_->get_position();
    const engine::Vector2 hand_size = hand_->get_size();
    const bool buy = currency_type == TutorialManager::SHOP_BUY;
    info_bg_->set_visible(!buy && !text.empty());
    info_bg2_->set_visible(buy && !text.empty());
    if (text.empty()) return;
    if (buy) {
        fill_bubble(*info_bg2_, *info_label2_, text);
        // Its tail points down at the hand: a taller bubble grows upward.
        const double growth = info_bg2_->get_size().y - BUBBLE_HEIGHT;
        info_bg2_->set_position(on_screen(
            {hand.x - 0.5 * hand_size.x, hand.y + 0.7 * hand_size.y - 0.8 * BUBBLE_WIDTH - growth},
            info_bg2_->get_size()));
        return;
    }
    // A hand in the right half gets the bubble shifted left by half its width, with the picture
    // flipped to match. On a screen 1080 wide a hand at x = 560 gives 560 - 75 - 280 = 205.
    const bool mirrored = hand.x > 0.5 * panel_size().x;
    info_bubble_->set_flip_h(mirrored);
    double x = hand.x - 0.5 * hand_size.x;
    if (mirrored) x -= 0.5 * BUBBLE_WIDTH;
    // Has to come before the room check below, which reads the height set here.
    fill_bubble(*info_bg_, *info_label_, text);
    engine::Vector2 at{x, hand.y + 0.7 * hand_size.y};
    // Under a control low on the screen there is no room: the bubble stands above the control.
    if (at.y + info_bg_->get_size().y > panel_size().y)
        at.y = close_rect_->get_position().y - info_bg_->get_size().y;
    info_bg_->set_position(on_screen(at, info_bg_->get_size()));
    if (currency_type == TutorialManager::SHOP_COMBINE2) special_label_->set_visible(false);
}

void PanelTutorial::_on_TextureButton_pressed() {
    // A second press before the overlay is gone must not complete the step or run the action
    // twice.
    if (tapped_) return;
    tapped_ = true;
    // The pauses end before the step is completed and the action runs, so both find the game
    // running again.
    if (tree_paused_) get_tree()->set_pause(false);
    if (app_paused_) {
        if (auto* app = service<App>(*this)) app->unpause();
    }
    // Moved into a local because `free_panel` gives this object up; from there on the action must
    // not depend on a member. The explicit reset is needed as a moved-from `std::function` has no
    // defined content.
    Callback callback = std::move(callback_);
    callback_ = {};
    if (auto* tutorials = service<TutorialManager>(*this)) {
        tutorials->tutorial_complete_type(currency_type);
        tutorials->free_panel(this);
    }
    // The overlay is on its way out; the action runs once, with nothing of it left to block.
    if (callback) callback();
}

}  // namespace game
