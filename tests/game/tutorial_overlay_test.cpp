// The tutorial service's overlays: in-run steps queued one at a time, each shown once unless the
// caller insists, pointing at their control after their delay and completing their step when
// tapped; and the developer's skip over every module.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dim_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/tutorial_manager.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;

// Drives the tutorial service against one real button on a 1080 by 1920 screen. Each test asks the
// service to show an overlay for that button, steps a few frames so that the overlay can place
// itself, reads its parts, and taps it by calling its press handler directly. In-run steps are
// read from the service's panels list, while finger guides come back as the return value of the
// call that shows them.
class TutorialOverlay : public test_support::GameTest {
protected:
    // The screen size and the button's place are fixed here because the tests spell out their
    // results as numbers. The button covers x 700 to 900 and y 400 to 500, so its middle, 800,
    // lies right of the screen's middle, 540.
    TutorialOverlay() {
        eng().display().set_headless_size({1080, 1920});
        layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Screen", 1));
        target_ = layer_->add_new<engine::Button>("Target", "Buy");
        target_->set_position({700, 400});
        target_->set_size({200, 100});
        step();
    }

    TutorialManager& tutorials() { return get<TutorialManager>(); }

    // Neither pointer owns its node: the tree took both over when they were added.
    engine::CanvasLayer* layer_ = nullptr;
    engine::Button* target_ = nullptr;
};

TEST_F(TutorialOverlay, QueuedStepsShowOneAtATimeAndEachTapCompletesItsOwn) {
    int bought = 0;
    // A delay of 0 lets the step show without a wait, and false means the caller does not insist.
    // The callback counts its runs, so that a tap handled twice would show as 2.
    tutorials().show_panel_by_control(target_, TutorialManager::SHOP_BUY, 0, false,
                                      [&bought] { ++bought; });
    tutorials().show_panel_by_control(target_, TutorialManager::SHOP_LOCK);
    tutorials().show_panel_by_control(target_, TutorialManager::SHOP_BUY);  // already queued
    step(2);
    ASSERT_EQ(tutorials().panels.size(), 2u);
    // A handle rather than a plain pointer, as this overlay is freed after its tap and the test
    // then asks whether it is gone. The second one is not read after its own tap, so a plain
    // pointer does for it.
    engine::Handle<game::PanelTutorial> first(tutorials().panels[0]);
    game::PanelTutorial* second = tutorials().panels[1];
    EXPECT_TRUE(first->is_visible());
    EXPECT_FALSE(second->is_visible());
    EXPECT_TRUE(tutorials().in_tutorialing());

    // Both taps come before the next step: the overlay still exists after the first one, so the
    // second call reaches a live object.
    first->_on_TextureButton_pressed();
    first->_on_TextureButton_pressed();  // a second tap of the same overlay does nothing more
    step();
    EXPECT_FALSE(first.is_valid());
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(tutorials().is_complete_tutorial(TutorialManager::SHOP_BUY));
    ASSERT_EQ(tutorials().panels.size(), 1u);
    EXPECT_TRUE(second->is_visible());

    second->_on_TextureButton_pressed();
    step();
    EXPECT_FALSE(tutorials().in_tutorialing());
    // Done steps come back only when the caller insists.
    tutorials().show_panel_by_control(target_, TutorialManager::SHOP_BUY);
    EXPECT_TRUE(tutorials().panels.empty());
    // The same step as the refused call above; only the insisting flag differs.
    tutorials().show_panel_by_control(target_, TutorialManager::SHOP_BUY, 0, true);
    EXPECT_EQ(tutorials().panels.size(), 1u);
    // SHOP_LOCK's overlay was tapped earlier, so a false answer afterwards shows that clearing
    // also forgets the steps already done.
    tutorials().clear_tutorial();
    EXPECT_FALSE(tutorials().is_complete_tutorial(TutorialManager::SHOP_LOCK));
}

TEST_F(TutorialOverlay, APointerWaitsOutItsDelayBehindTheTouchMaskThenFramesItsControl) {
    tutorials().show_panel_by_control(target_, TutorialManager::LEVEL_UP, 0.5);
    step(2);
    ASSERT_EQ(tutorials().panels.size(), 1u);
    game::PanelTutorial& overlay = *tutorials().panels[0];
    EXPECT_TRUE(overlay.touch_mask()->is_visible());
    EXPECT_FALSE(overlay.simple_content()->is_visible());
    // With the two steps before, 42 frames have passed, about 0.7 seconds at 60 a second, which is
    // beyond the 0.5 second delay.
    step(40);
    EXPECT_FALSE(overlay.touch_mask()->is_visible());
    EXPECT_TRUE(overlay.simple_content()->is_visible());
    EXPECT_EQ(overlay.close_rect()->get_global_rect(), target_->get_global_rect());
    // The hand's position is the control's corner plus 0.8 of its size: 0.8 x 200 = 160 and 0.8 x
    // 100 = 80.
    EXPECT_EQ(overlay.hand()->get_position(), engine::Vector2(700 + 160, 400 + 80));
    EXPECT_EQ(overlay.hand()->get_rotation(), 0);
    // The hole in the dimming is given in fractions of the screen, not in pixels, hence the
    // division by 1080 and 1920.
    EXPECT_EQ(overlay.dim()->get_cull_uv_position(), engine::Vector2(700.0 / 1080, 400.0 / 1920));
    EXPECT_EQ(overlay.dim()->get_cull_uv_size(), engine::Vector2(200.0 / 1080, 100.0 / 1920));
    // Right of the middle: the bubble is mirrored to stay on the screen.
    EXPECT_TRUE(overlay.info_bg()->is_visible());
    EXPECT_EQ(overlay.info_label()->get_text(), tutorials().get_dec(TutorialManager::LEVEL_UP));
    EXPECT_LT(overlay.info_bg()->get_position().x + game::PanelTutorial::BUBBLE_WIDTH, 1080 + 1);
    EXPECT_TRUE(eng().log().captured("in_game_tutorial_LEVEL_UP_3"));
}

TEST_F(TutorialOverlay, EachHintBubbleHoldsItsWholeTextAndTheBuyingOneGrowsUpward) {
    struct Case {
        int64_t type;
        bool second_bubble;
    };
    for (const Case c :
         {Case{TutorialManager::SHOP_BUY, true}, Case{TutorialManager::SHOP_COMBINE2, false},
          Case{TutorialManager::SHOP_LOCK, false}}) {
        SCOPED_TRACE(c.type);
        tutorials().show_panel_by_control(target_, c.type);
        step(2);
        ASSERT_EQ(tutorials().panels.size(), 1u);
        game::PanelTutorial& overlay = *tutorials().panels[0];
        engine::Control* bubble = c.second_bubble ? overlay.info_bg2() : overlay.info_bg();
        engine::Label* label = c.second_bubble ? overlay.info_label2() : overlay.info_label();
        ASSERT_TRUE(bubble->is_visible());
        const engine::Rect2 room = label->get_global_rect();
        EXPECT_TRUE(bubble->get_global_rect().encloses(room));
        // Measures the text wrapped at the label's own width; a height above the label's would
        // mean that lines spill out.
        EXPECT_LE(label->measure_text(room.size.x).y, room.size.y);
        if (c.second_bubble) {
            // Above the hand, its bottom stays where a bubble of the picture's height ends.
            const engine::Vector2 hand = overlay.hand()->get_position();
            const engine::Vector2 hand_size = overlay.hand()->get_size();
            // The first three terms give the top of a bubble of the picture's height, and adding
            // BUBBLE_HEIGHT gives its bottom. A taller bubble must keep that bottom, so its extra
            // height goes up, away from the hand.
            EXPECT_DOUBLE_EQ(bubble->get_position().y + bubble->get_size().y,
                             hand.y + 0.7 * hand_size.y - 0.8 * game::PanelTutorial::BUBBLE_WIDTH +
                                 game::PanelTutorial::BUBBLE_HEIGHT);
        }
        // The tap empties the queue, so that panels[0] is the next case's overlay.
        overlay._on_TextureButton_pressed();
        step();
    }
}

TEST_F(TutorialOverlay, TheSpecialHandServesOneGuide) {
    // Both fields are set before the guide is asked for and apply to that one guide: they read as
    // reset afterwards, and the next guide gets the plain hand.
    tutorials().special_finger = true;
    tutorials().special_text = "Unlock talent to improve ability.";
    game::PanelTutorial* guide =
        tutorials().show_external_tutorial_type(TutorialManager::TALENT, target_, {});
    step(2);
    ASSERT_NE(guide, nullptr);
    EXPECT_NEAR(guide->hand()->get_rotation(), -130 * std::numbers::pi / 180, 1e-9);
    // The turned hand's fingertip rests on the middle of its control's top edge, however it
    // pulses.
    for (double pulse : {1.0, 0.85}) {
        guide->hand()->set_scale({pulse, pulse});
        const engine::Vector2 tip =
            guide->hand()->get_global_transform().xform(game::PanelTutorial::HAND_TIP);
        // The button's top edge runs from x 700 to 900 at y 400, so its middle is (800, 400).
        // Checking two scales shows that the pulse shrinks the hand around its fingertip and not
        // around a corner.
        EXPECT_NEAR(tip.x, 700 + 100, 1e-6);
        EXPECT_NEAR(tip.y, 400, 1e-6);
    }
    EXPECT_TRUE(guide->special_label()->is_visible());
    EXPECT_EQ(guide->special_label()->get_text(), "Unlock talent to improve ability.");
    EXPECT_FALSE(tutorials().special_finger);
    EXPECT_TRUE(tutorials().special_text.empty());

    game::PanelTutorial* next = tutorials().show_external_tutorial_simple(target_, {});
    step(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->hand()->get_rotation(), 0);
    EXPECT_FALSE(next->special_label()->is_visible());
    // Finger guides stay out of the in-run queue.
    EXPECT_TRUE(tutorials().panels.empty());
}

TEST_F(TutorialOverlay, NearAnyEdgeTheHandAndHoleFollowTheControlAndTheBubbleStaysOnScreen) {
    struct Case {
        const char* edge = "";
        engine::Rect2 rect;
        int64_t type = 0;
    };
    // Each control touches the edge it is named for, such as 960 + 120 = 1080 on the right and
    // 1820 + 100 = 1920 at the bottom.
    const Case cases[] = {
        {"left", {{0, 900}, {120, 100}}, TutorialManager::LEVEL_UP},
        {"right", {{960, 900}, {120, 100}}, TutorialManager::LEVEL_UP},
        {"top", {{480, 0}, {120, 100}}, TutorialManager::LEVEL_UP},
        {"bottom", {{480, 1820}, {120, 100}}, TutorialManager::LEVEL_UP},
        {"bottom right", {{960, 1820}, {120, 100}}, TutorialManager::LEVEL_UP},
        {"buying, top left", {{0, 0}, {120, 100}}, TutorialManager::SHOP_BUY},
        {"buying, right", {{960, 900}, {120, 100}}, TutorialManager::SHOP_BUY},
    };
    const engine::Rect2 screen{{0, 0}, {1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        target_->set_position(c.rect.position);
        target_->set_size(c.rect.size);
        step();
        // Insisting is needed here: the tap ending each case completes its step, and LEVEL_UP and
        // SHOP_BUY both come up again in later cases.
        tutorials().show_panel_by_control(target_, c.type, 0, true);
        step(2);
        ASSERT_EQ(tutorials().panels.size(), 1u);
        game::PanelTutorial& overlay = *tutorials().panels[0];
        EXPECT_EQ(overlay.close_rect()->get_global_rect(), c.rect);
        EXPECT_EQ(overlay.hand()->get_position(), c.rect.position + c.rect.size * 0.8);
        EXPECT_EQ(overlay.dim()->get_cull_uv_position(),
                  engine::Vector2(c.rect.position.x / 1080, c.rect.position.y / 1920));
        EXPECT_EQ(overlay.dim()->get_cull_uv_size(),
                  engine::Vector2(c.rect.size.x / 1080, c.rect.size.y / 1920));
        engine::Control* bubble =
            c.type == TutorialManager::SHOP_BUY ? overlay.info_bg2() : overlay.info_bg();
        ASSERT_TRUE(bubble->is_visible());
        EXPECT_TRUE(screen.encloses(bubble->get_global_rect()));
        // With no room under a control low on the screen, the bubble stands above it.
        if (c.rect.end().y >= 1900 && c.type != TutorialManager::SHOP_BUY) {
            // Only the two bottom cases get here, with controls ending at 1920, so the bubble has
            // to end at 1820 or higher.
            EXPECT_LE(bubble->get_global_rect().end().y, c.rect.position.y);
        }
        overlay._on_TextureButton_pressed();
        step();
    }
}

TEST_F(TutorialOverlay, SkippingEveryModuleOpensAndFinishesAllOfThem) {
    tutorials().set_module_unlock(TutorialManager::CHARACTER);
    // The character module and the seven-day event's, opened at the first launch.
    size_t open_before = 0;
    for (int64_t module : TutorialManager::ALL_MODULES)
        open_before += tutorials().is_module_unlock(module) ? 1 : 0;
    ASSERT_EQ(open_before, 2u);
    // The spies are attached after the opening above, so they count only what the skip emits.
    test_support::SignalSpy<int64_t> unlocked(tutorials().module_unlock);
    test_support::SignalSpy<int64_t> next(tutorials().tutorial_complete);
    // Puts a module tutorial in progress, so that the last check shows the skip ending it as well.
    tutorials().set_external_type(TutorialManager::CURRENCY);
    tutorials().Skip_All_Moudle_Tutorial();
    for (int64_t module : TutorialManager::ALL_MODULES)
        EXPECT_TRUE(tutorials().is_module_tutorial_completed(module)) << module;
    // Modules that were already open give no second unlock signal, whereas completion is signalled
    // once for every module, open before or not.
    EXPECT_EQ(unlocked.count(), TutorialManager::ALL_MODULES.size() - open_before);
    EXPECT_EQ(next.count(), TutorialManager::ALL_MODULES.size());
    EXPECT_FALSE(tutorials().is_tutorial_opened());
}

}  // namespace
