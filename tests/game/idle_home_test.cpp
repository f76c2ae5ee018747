// The home screen left alone is still: once its popups and guides are done and the power is
// full, a window has nothing new to draw, frame after frame (phones run on batteries); a gain
// shown on the top bar draws while it fills. After a first run the unlock popups and a finger
// guide show, and they too draw only while they move.
#include <gtest/gtest.h>

#include "engine/ui/base_button.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/power.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/ui_panel.h"
#include "support/launch_fixture.h"

namespace {

class IdleHome : public test_support::LaunchTest {
protected:
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch();
    }
    // Frames a window would draw in `seconds` of stepping.
    int frames_drawn(double seconds) {
        int drawn = 0;
        const int steps = static_cast<int>(seconds * 60);
        for (int i = 0; i < steps; ++i) {
            step();
            if (eng().display().prepare_frame(tree())) ++drawn;
        }
        return drawn;
    }
    // The open panel on the popup layer that a player would tap away, or null.
    game::ClosablePanel* shown_panel() {
        auto* layer = get<game::UI>().layer(game::UI::UI_LAYER::NORMAL);
        for (engine::Node* child : layer->get_children()) {
            auto* panel = dynamic_cast<game::ClosablePanel*>(child);
            auto* item = dynamic_cast<engine::CanvasItem*>(child);
            if (panel && item && item->is_visible()) return panel;
        }
        return nullptr;
    }
    // The finger guide pointing on the home screen, or null.
    game::PanelTutorial* shown_guide() {
        for (engine::Node* child : get<game::TutorialManager>().get_children()) {
            auto* guide = dynamic_cast<game::PanelTutorial*>(child);
            if (guide && guide->is_visible() && guide->hand()->is_visible_in_tree()) return guide;
        }
        return nullptr;
    }
};

TEST_F(IdleHome, AHomeScreenAtRestDrawsNoNewFramesUntilSomethingOnItMoves) {
    get<game::TutorialManager>().Skip_All_Moudle_Tutorial();
    auto& power = get<game::PlayerData>().get_power_info();
    power.power = get<game::Power>().get_max_power();
    ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
    // The fade, the popups the launch queued and the bar's count-ups settle.
    frames_drawn(5);
    while (get<game::UI>().is_has_showing_ui()) {
        get<game::UI>().close_all();
        frames_drawn(2);
    }
    EXPECT_EQ(frames_drawn(3), 0);
    // Experience fills the level bar, frame by frame.
    get<game::Currencies>().add_exper(100);
    EXPECT_GT(frames_drawn(3), 30);
    EXPECT_EQ(frames_drawn(3), 0);
}

TEST_F(IdleHome, AfterAFirstRunItsUnlockPopupsAndFingerGuideDrawOnlyWhileTheyMove) {
    // What a first run leaves: the run's first modules open, and the talents with the level
    // it brought.
    auto& tutorials = get<game::TutorialManager>();
    using T = game::TutorialManager;
    tutorials.complete_moduel_tutorial(T::START_GAME);
    for (int64_t module : {T::CHARACTER, T::CHARACTER_MODULE_UNLOCK, T::EVOLUATION, T::EVOLUATION2,
                           T::TALENT_MODULE_UNLOCK})
        tutorials.set_module_unlock(module);
    ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
    frames_drawn(5);
    // Each unlock popup, its lock broken and its icon out, waits still for the tap; the tap
    // sends the icon to its tab and the next popup comes.
    int popups = 0;
    for (game::ClosablePanel* popup = shown_panel(); popup && popups < 4; popup = shown_panel()) {
        ++popups;
        EXPECT_EQ(frames_drawn(3), 0) << "popup " << popups;
        popup->close_control()->pressed.emit();
        frames_drawn(5);
    }
    EXPECT_EQ(popups, 2);
    // Then the finger points at the character tab: it taps now and then, and holds still
    // in between.
    ASSERT_NE(shown_guide(), nullptr);
    const int drawn = frames_drawn(6);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 6 * 60 / 4);
}

}  // namespace
