// The home screen left alone is still: once its popups and guides are done and the power is
// full, a window has nothing new to draw, frame after frame (phones run on batteries); a gain
// shown on the top bar draws while it fills.
#include <gtest/gtest.h>

#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/power.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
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

}  // namespace
