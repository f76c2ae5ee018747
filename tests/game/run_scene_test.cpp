// The run scene as it stands: its wave timer runs the zone's wave length (one second with the
// developer switch), holds through the soft pause and leads to the next wave, and each wave's
// spawn gives the developer weapons every time and the developer items once per run.
#include "game/main/run_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/zone_service.h"
#include "support/game_fixture.h"

namespace {

class RunSceneTest : public test_support::GameTest {
protected:
    RunSceneTest() {
        eng().scenes().add(get<game::MenuData>().title_screen_scene,
                           [] { return std::make_unique<engine::Node>("Title"); });
        get<game::ZoneService>().current_zone = get<game::App>().create_selected_game_zone();
    }
    game::DebugService& debug() { return get<game::DebugService>(); }
    // Loads the run scene for the run's current wave.
    game::RunScene* load() {
        EXPECT_EQ(tree().change_scene(game::RunScene::PATH), engine::Error::OK);
        step();
        return dynamic_cast<game::RunScene*>(tree().current_scene());
    }
    game::RunScene* scene() { return dynamic_cast<game::RunScene*>(tree().current_scene()); }
};

TEST_F(RunSceneTest, AWaveLastsItsZonesTimeAndLeadsToTheNext) {
    game::RunScene* first = load();
    ASSERT_NE(first, nullptr);
    const double zone_duration =
        get<game::ZoneService>().current_zone->waves_data[0]->wave_duration;
    EXPECT_DOUBLE_EQ(first->wave_duration(), zone_duration);
    EXPECT_EQ(first->wave_label()->get_text(), "Wave 1");
    step(static_cast<int>(zone_duration * 60) + 2);
    EXPECT_EQ(run().current_wave, 2);
    ASSERT_NE(scene(), nullptr);
    EXPECT_NE(scene(), first);
}

TEST_F(RunSceneTest, InstantWavesEndAfterOneSecond) {
    debug().instant_waves = true;
    load();
    step(58);
    EXPECT_EQ(run().current_wave, 1);
    step(4);
    EXPECT_EQ(run().current_wave, 2);
}

TEST_F(RunSceneTest, TheSoftPauseHoldsTheWaveTimer) {
    debug().instant_waves = true;
    load();
    get<game::App>().pause();
    step(180);
    EXPECT_EQ(run().current_wave, 1);
    EXPECT_TRUE(scene()->wave_timer()->paused);
    get<game::App>().unpause();
    step(62);
    EXPECT_EQ(run().current_wave, 2);
}

TEST_F(RunSceneTest, DeveloperWeaponsComeEveryWaveAndItemsOncePerRun) {
    const auto& catalogue = get<game::ItemService>();
    debug().instant_waves = true;
    debug().debug_weapons = {catalogue.weapons[0]};
    debug().debug_items = {catalogue.items[0], catalogue.items[1]};
    load();
    step(3 * 62);
    EXPECT_EQ(run().current_wave, 4);
    EXPECT_EQ(run().weapons.size(), 4u);  // one for each of the four waves loaded
    EXPECT_EQ(run().items.size(), 2u);
    EXPECT_TRUE(debug().debug_items_added);
    run().reset();  // a new run gives the items again
    EXPECT_FALSE(debug().debug_items_added);
}

TEST_F(RunSceneTest, AllItemsReplaceTheDeveloperItems) {
    const auto& catalogue = get<game::ItemService>();
    debug().add_all_items = true;
    debug().debug_items = {catalogue.items[0]};
    load();
    EXPECT_EQ(run().items.size(), catalogue.items.size());
}

TEST_F(RunSceneTest, TheLastWaveLeadsBackToTheMenus) {
    debug().instant_waves = true;
    run().current_wave =
        static_cast<int64_t>(get<game::ZoneService>().current_zone->waves_data.size());
    load();
    EXPECT_EQ(scene()->wave_label()->get_text(), "Boss wave");
    step(62);
    EXPECT_TRUE(run().run_won);
    EXPECT_TRUE(get<game::App>().is_from_game());
    EXPECT_EQ(tree().current_scene()->get_name(), "Title");
}

}  // namespace
