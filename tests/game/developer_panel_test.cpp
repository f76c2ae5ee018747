// The developer panel: each of its buttons does its one thing, and UI never counts it as a
// screen that holds the popups or the tutorials back.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/ui_test/ui_test.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/development_build.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"

namespace {

using game::UITest;

class DeveloperPanel : public test_support::GameTest {
protected:
    UITest* open() {
        auto* panel = get<game::UI>().open_as<UITest>(UITest::NAME, {}, UITest::SUB_DIR);
        step();
        return panel;
    }
    game::App& app() { return get<game::App>(); }
};

TEST_F(DeveloperPanel, OpensOnlyInADevelopmentBuildAndHoldsNothingBack) {
    // The player's builds never open it, whatever the shipped table says; this one may.
    EXPECT_TRUE(game::DEVELOPMENT_BUILD);
    UITest* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(get<game::UI>().is_has_showing_ui());
    EXPECT_TRUE(get<game::UI>().can_show_tutorial());
}

TEST_F(DeveloperPanel, NextDayMovesTheMetaClockOneDayAtATimeAndSavesIt) {
    UITest* panel = open();
    ASSERT_NE(panel, nullptr);
    const int64_t before = app().get_timestamp();
    panel->next_day_button()->pressed.emit();
    panel->next_day_button()->pressed.emit();
    EXPECT_EQ(app().get_timestamp() - before, 2 * 86400);
    EXPECT_EQ(get<game::OtherData>().get_TestInfo().global_time_span, 2 * 86400);
}

TEST_F(DeveloperPanel, TheDamageAndHurtSwitchesSayWhereTheyStand) {
    UITest* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->damage_button()->get_text(), "God Dmage:OFF");
    panel->damage_button()->pressed.emit();
    EXPECT_TRUE(app().global_god_damage);
    EXPECT_EQ(panel->damage_button()->get_text(), "God Dmage:ON");
    panel->damage_button()->pressed.emit();
    EXPECT_FALSE(app().global_god_damage);

    EXPECT_FALSE(get<game::DebugService>().invulnerable);
    panel->no_hurt_button()->pressed.emit();
    EXPECT_TRUE(get<game::DebugService>().invulnerable);
    EXPECT_EQ(panel->no_hurt_button()->get_text(), "No hurt:ON");
}

TEST_F(DeveloperPanel, AllZonesOpensEveryZoneOnceAndClosesThePanel) {
    UITest* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->all_zones_button()->pressed.emit();
    step();
    auto zone = get<game::OtherData>().get_ZoneInfo().get_zone_data(UITest::ZONE_CHARACTER, false);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->max_zone_id, UITest::ALL_ZONES);
    EXPECT_EQ(get<game::UI>().get_ui(UITest::NAME), nullptr);
}

TEST_F(DeveloperPanel, SkipOpensEveryModuleAndTheFrameRateShows) {
    UITest* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->skip_tutorial_button()->pressed.emit();
    auto& tutorials = get<game::TutorialManager>();
    EXPECT_TRUE(tutorials.is_module_unlock(game::TutorialManager::TALENT));
    EXPECT_TRUE(tutorials.is_module_unlock(game::TutorialManager::CURRENCY));
    step();
    EXPECT_EQ(panel->fps_label()->get_text().rfind("fps:", 0), 0u);
}

}  // namespace
