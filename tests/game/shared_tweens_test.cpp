// The shared motions: a panel's pop in and out, items popping one after another, the shrink
// away, a button's pressed scale and the count-up of a number, with their timings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/scripts/tween_anims/panel_tween_fade.h"
#include "game/scripts/tween_anims/panel_tween_scale.h"
#include "game/singletons/tween_manager.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// Motions are timed in seconds from their start: a test starts a tween, calls step_to() with
// rising times and compares the scale at known points of the curve. stepped_ must go back to 0
// before another motion is timed.
class SharedTweens : public test_support::GameTest {
protected:
    SharedTweens() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    template <class T = engine::Control>
    T* add_control(Vector2 size = {200, 100}) {
        auto* c = layer_->add_new<T>();
        c->set_size(size);
        return c;
    }
    game::TweenManager& tweens() { return get<game::TweenManager>(); }
    // Steps to `seconds` after the start, counted in 60ths.
    void step_to(double seconds) {
        // The time is rounded to the nearest frame and only the missing frames are stepped: after
        // step_to(0.1) at frame 6, step_to(0.167) gives 10.02 + 0.5, cut to 10, and steps four
        // more.
        const int target = static_cast<int>(seconds * 60 + 0.5);
        step(target - stepped_);
        stepped_ = target;
    }
    double scale(engine::Control* c) { return c->get_scale().x; }

    engine::CanvasLayer* layer_ = nullptr;
    int stepped_ = 0;
};

TEST_F(SharedTweens, APanelPopsInOnItsDurationButSettlesItsPivotAfterAFixedTime) {
    auto* panel = add_control();
    test_support::SignalSpy completed(tweens().tween_completed);
    tweens().do_panel_show(panel, {1, 1}, {7, 3}, 0.3);
    EXPECT_EQ(panel->get_pivot_offset(), Vector2(100, 50));
    step_to(0.1);
    EXPECT_GT(scale(panel), 1.0);
    EXPECT_LT(scale(panel), 1.05);
    EXPECT_TRUE(completed.empty());
    // Settling comes at frame 10 although this pop lasts 0.3 seconds: the signal is told and the
    // pivot goes from the centre to the given one, while the scale is still on its way to the 1.05
    // peak at 0.2.
    step_to(0.167);
    EXPECT_EQ(completed.count(), 1u);
    EXPECT_EQ(panel->get_pivot_offset(), Vector2(7, 3));
    step_to(0.2);
    EXPECT_NEAR(scale(panel), 1.05, 1e-3);
    step_to(0.3);
    EXPECT_NEAR(scale(panel), 1.0, 1e-9);
    step_to(1.0);
    EXPECT_EQ(completed.count(), 1u);
}

TEST_F(SharedTweens, APanelPopsFromItsOwnScale) {
    auto* panel = add_control();
    panel->set_scale({0.6, 0.6});
    tweens().do_panel_show(panel);
    // After one frame the scale is already above 0.6, so the pop sets out from the panel's own
    // scale rather than from 0.
    step_to(1.0 / 60);
    EXPECT_GT(scale(panel), 0.6);
    step_to(0.1);
    EXPECT_NEAR(scale(panel), 1.05, 1e-3);
    step_to(0.15);
    EXPECT_NEAR(scale(panel), 1.0, 1e-9);
}

TEST_F(SharedTweens, APanelFreedBeforeItSettlesIsSkipped) {
    auto* panel = add_control();
    test_support::SignalSpy completed(tweens().tween_completed);
    tweens().do_panel_show(panel);
    step_to(0.05);
    panel->queue_free();
    step_to(0.5);
    // Freeing the panel at frame 3, before it settles, must not swallow the signal: listeners
    // still hear it once.
    EXPECT_EQ(completed.count(), 1u);
}

TEST_F(SharedTweens, APanelPopsOutToItsTargetAndMayBeFreedOnTheWay) {
    auto* panel = add_control();
    auto out = tweens().do_panel_hide(panel, {0, 0}, 0.3);
    step_to(0.1);
    EXPECT_NEAR(scale(panel), 1.1, 1e-3);
    step_to(0.3);
    EXPECT_NEAR(scale(panel), 0.0, 1e-9);
    EXPECT_FALSE(out->is_valid());

    auto* other = add_control();
    auto second = tweens().do_panel_hide(other);
    step(2);
    other->queue_free();
    // The handle outlives the control. With its target freed after two frames the tween must end
    // by itself instead of staying valid.
    step(20);
    EXPECT_FALSE(second->is_valid());
}

TEST_F(SharedTweens, ItemsPopAfterTheirDelayAndOneAfterAnotherInASequence) {
    struct Case {
        double delay;
        double hidden_until;  // still at scale 0 here
    };
    // hidden_until is the last frame before the delay ends: 0.05 seconds are frame 3 and 0.034
    // rounds to frame 2; 0.5 is frame 30 and 0.483 rounds to 29. The item is set to scale 0 at
    // once, so nothing shows during the wait.
    for (const Case c : {Case{0, 0}, Case{0.05, 0.034}, Case{0.5, 0.483}}) {
        SCOPED_TRACE(c.delay);
        auto* item = add_control();
        stepped_ = 0;
        tweens().do_item_scale(item, c.delay);
        EXPECT_EQ(scale(item), 0.0);
        if (c.hidden_until > 0) {
            step_to(c.hidden_until);
            EXPECT_EQ(scale(item), 0.0);
        }
        step_to(c.delay + 1.0 / 60);
        EXPECT_GT(scale(item), 0.0);
        step_to(c.delay + 0.2);
        EXPECT_NEAR(scale(item), 1.3, 1e-3);
        step_to(c.delay + 0.3);
        EXPECT_NEAR(scale(item), 1.0, 1e-9);
    }

    auto* first = add_control();
    auto* second = add_control();
    auto row = first->create_tween();
    tweens().join_item_scale(*row, first, 0);
    tweens().join_item_scale(*row, second, 0);
    stepped_ = 0;
    step_to(0.25);
    EXPECT_GT(scale(first), 1.0);
    // Joined to one tween, the two pops of 0.3 seconds follow each other even with delay 0: at
    // 0.25 the second has not begun, and at 0.6 both are done.
    EXPECT_EQ(scale(second), 0.0);
    step_to(0.6);
    EXPECT_NEAR(scale(first), 1.0, 1e-9);
    EXPECT_NEAR(scale(second), 1.0, 1e-9);
}

TEST_F(SharedTweens, AnItemShrinksAwayThenCallsBackWhileItsCallerLives) {
    auto* item = add_control();
    auto* caller = layer_->add_new<engine::Node>("Caller");
    int calls = 0;
    tweens().do_item_scale_zero(item, caller, [&calls] { ++calls; });
    step_to(0.1);
    EXPECT_EQ(calls, 0);
    step_to(0.2);
    EXPECT_EQ(scale(item), 0.0);
    EXPECT_EQ(calls, 1);

    auto* again = add_control();
    tweens().do_item_scale_zero(again, caller, [&calls] { ++calls; });
    // Here the caller is freed while the item lives on; the callback must then be dropped, so the
    // count stays at 1.
    caller->queue_free();
    step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(SharedTweens, AButtonTakesItsPressedScaleAtOnce) {
    auto* button = add_control<engine::Button>();
    tweens().do_button_down(button, {0.9, 0.9});
    EXPECT_EQ(button->get_scale(), Vector2(0.9, 0.9));
}

TEST_F(SharedTweens, ANumberWaitsForTheFlyingIconsThenCountsUp) {
    struct Case {
        const char* format;
        const char* start;
        const char* end;
    };
    for (const Case c : {Case{"%s", "100", "350"}, Case{"%s bolts", "100 bolts", "350 bolts"}}) {
        SCOPED_TRACE(c.format);
        auto* label = add_control<engine::Label>();
        stepped_ = 0;
        tweens().do_number_increase(label, 100, 350, c.format);
        EXPECT_EQ(label->get_text(), c.start);
        step_to(1.45);
        EXPECT_EQ(label->get_text(), c.start);
        step_to(1.75);
        // stoll reads the leading digits and stops at the blank, so one check serves both formats.
        // The bounds 150 and 300 leave the exact curve open around the midpoint 225.
        const int64_t middle = std::stoll(label->get_text());
        EXPECT_GT(middle, 150);
        EXPECT_LT(middle, 300);
        step_to(2.0);
        EXPECT_EQ(label->get_text(), c.end);
    }
}

TEST_F(SharedTweens, EntryEffectsStartAFrameAfterTheirControlEntersTheTree) {
    auto* faded = add_control();
    // The effect is a child of the control it animates. Its duration is set after it joined the
    // tree, which is in time because the effect starts a frame later; the times below therefore
    // count from 1/60.
    faded->add_new<game::PanelTweenFade>()->anim_duration = 0.3;
    auto* popped = add_control();
    popped->add_new<game::PanelTweenScale>();
    EXPECT_EQ(faded->get_modulate().a, 1.0);
    EXPECT_EQ(scale(popped), 1.0);
    step_to(1.0 / 60);
    EXPECT_EQ(faded->get_modulate().a, 0.0);
    EXPECT_EQ(scale(popped), 0.0);
    EXPECT_EQ(popped->get_pivot_offset(), Vector2(100, 50));
    step_to(1.0 / 60 + 0.1);
    EXPECT_NEAR(faded->get_modulate().a, 1.0 / 3, 1e-6);
    EXPECT_NEAR(scale(popped), 1.1, 1e-6);
    step_to(1.0 / 60 + 0.15);
    EXPECT_NEAR(scale(popped), 1.0, 1e-9);
    step_to(1.0 / 60 + 0.3);
    EXPECT_NEAR(faded->get_modulate().a, 1.0, 1e-9);
}

}  // namespace
