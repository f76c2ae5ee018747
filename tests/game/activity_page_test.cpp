// The activity page: two free gold-challenge runs a morning shown on its count and red point,
// then the advert run through its panel, then a disabled start until the next 06:00, and its
// countdown to that morning.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_ad_activity.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/ui_activity/ui_activity.h"
#include "support/game_fixture.h"

namespace {

constexpr int64_t DAY = 86400;
// The test clock's first day starts at 00:00 ten hours before it.
constexpr int64_t MIDNIGHT = test_support::TEST_LOCAL_TIME - 10 * 3600;

class ActivityPage : public test_support::GameTest {
protected:
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::UiActivity* page() {
        if (!page_) {
            page_ = root()->add_child(std::make_unique<game::UiActivity>());
            step();
        }
        return page_;
    }
    // The title screen is built again, with its page.
    void rebuild() {
        if (page_) page_->queue_free();
        page_ = nullptr;
        step();
        page();
    }
    std::string count_text() { return page()->count_label()->get_text(); }

    game::UiActivity* page_ = nullptr;
};

TEST_F(ActivityPage, TwoFreeRunsThenTheAdvertRunThenNothingUntilTheMorning) {
    EXPECT_NE(count_text().find('2'), std::string::npos);
    EXPECT_TRUE(page()->red_point()->is_visible());
    EXPECT_EQ(page()->red_point_label()->get_text(), "2");

    player().gold_challenge = 1;
    rebuild();
    EXPECT_EQ(page()->red_point_label()->get_text(), "1");

    player().gold_challenge = 2;
    rebuild();
    EXPECT_FALSE(page()->red_point()->is_visible());
    EXPECT_FALSE(page()->start_button()->is_disabled());
    page()->on_start_pressed();
    step();
    EXPECT_FALSE(tree().has_pending_scene_change());
    EXPECT_NE(get<game::UI>().get_ui(game::PanelAdActivity::NAME), nullptr);

    player().gold_challenge_ad_count = 1;
    get<game::UI>().close(game::PanelAdActivity::NAME);
    rebuild();
    EXPECT_TRUE(page()->start_button()->is_disabled());

    // The next 06:00: the day's counts start over.
    eng().clock().set(MIDNIGHT + DAY + 6 * 3600 + 1);
    step(61);
    rebuild();
    EXPECT_FALSE(page()->start_button()->is_disabled());
    EXPECT_EQ(page()->red_point_label()->get_text(), "2");
}

TEST_F(ActivityPage, AFreeRunStartsTheGoldChallenge) {
    page()->on_start_pressed();
    EXPECT_TRUE(tree().has_pending_scene_change());
}

TEST_F(ActivityPage, TheCountdownRunsToTheNextSixOClock) {
    struct Case {
        int64_t at;
        const char* reads;
    };
    for (const Case c : {Case{MIDNIGHT + DAY + 6 * 3600 - 30, "00:30"},
                         Case{MIDNIGHT + DAY + 7 * 3600, "23:00:00"}}) {
        SCOPED_TRACE(c.reads);
        eng().clock().set(c.at);
        page()->show_count_down_time();
        EXPECT_EQ(page()->timer_label()->get_text(), c.reads);
    }
}

}  // namespace
