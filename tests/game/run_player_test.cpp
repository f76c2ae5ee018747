// The player in a wave: it walks under the movement actions, picks up what it walks over with
// its weapons on their ring, and a fatal contact opens the revive offer over the soft-paused
// wave; refused, the run is lost. The frame among the pickups is written to the system's
// temporary folder ("kelb-run-screens") to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/timer.h"
#include "engine/ui/button.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/gold.h"
#include "game/main/run_scene.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/ui.h"
#include "support/run_scene_fixture.h"

namespace {

using engine::Vector2;

class RunPlayerTest : public test_support::RunSceneTest {
protected:
    RunPlayerTest() {
        get<game::PlayerData>().getPlayer().play_count = 2;
        auto& items = get<game::ItemService>();
        run().current_character = items.characters.front();
        for (const char* id : {"wrench_1", "rivet_gun_1", "spark_caster_2", "slingshot_1",
                               "shock_rod_3", "nailer_1"}) {
            if (auto w = game::ItemService::get_element(items.weapons, id)) run().add_weapon(w);
        }
    }
    game::Gold* drop_gold(game::RunScene& main, Vector2 at, size_t look) {
        auto* gold = main.get_node("Items")->add_child(std::make_unique<game::Gold>());
        gold->push_back = false;
        gold->set_global_position(at);
        gold->set_texture(eng().textures().load(game::GOLD_PICTURES[look % 5]));
        return gold;
    }
    game::PanelRevive* revive_panel() {
        return dynamic_cast<game::PanelRevive*>(
            get<game::UI>().get_node_or_null("Normal/" + std::string(game::PanelRevive::NAME)));
    }
};

TEST_F(RunPlayerTest, ThePlayerWalksUnderTheKeysAndPicksUpWhatItWalksOver) {
    debug().invulnerable = true;
    game::RunScene* main = load();
    game::Player* player = main->spawner()->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_nb_weapons(), 6u);
    const Vector2 start = player->get_global_position();
    std::vector<engine::Handle<game::Item>> ahead;
    for (int i = 0; i < 3; ++i)
        ahead.emplace_back(drop_gold(*main, start + Vector2{260.0 + 90 * i, 0}, i));
    eng().input().action_press("ui_right");
    play(1.0);
    eng().input().action_release("ui_right");
    EXPECT_GT(player->get_global_position().x, start.x + 300);
    for (const auto& gold : ahead) EXPECT_EQ(gold.get(), nullptr);
    // Out of its reach, these stay on the ground for the picture.
    const Vector2 now = player->get_global_position();
    std::vector<engine::Handle<game::Item>> around;
    for (int i = 0; i < 5; ++i) {
        const Vector2 way = Vector2::from_angle(1.1 * i + 0.4) * (240.0 + 30 * i);
        around.emplace_back(drop_gold(*main, now + way, i));
    }
    step(30);
    for (const auto& gold : around) EXPECT_NE(gold.get(), nullptr);
    const auto dir = std::filesystem::temp_directory_path() / "kelb-run-screens";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(eng().display().save_screenshot(tree(), (dir / "player_among_pickups.png").string()),
              engine::Error::OK);
}

TEST_F(RunPlayerTest, AFatalContactOpensTheReviveOfferAndARefusalLosesTheRun) {
    game::RunScene* main = load();
    game::Player* player = main->spawner()->player();
    ASSERT_NE(player, nullptr);
    player->current_stats.health = 1;
    // Until the wave's enemies come, one hit of the lose-health kind does it.
    player->take_damage(5, nullptr, false, false);
    game::PanelRevive* panel = revive_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(app().is_app_paused);
    EXPECT_TRUE(main->wave_timer()->paused);
    step(30);
    EXPECT_FALSE(main->wave_end()->_is_run_lost);
    panel->close_button()->pressed.emit();
    step();
    EXPECT_TRUE(player->dead);
    EXPECT_TRUE(main->wave_end()->_is_run_lost);
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_FALSE(main->end_wave_timer()->is_stopped());
}

// The screenshot key and "+" and "-" are a player's usual keys: they do nothing in a run unless
// the developer's keys are switched on, and then the screenshot key ends the life.
TEST_F(RunPlayerTest, TheDeveloperKeysWorkOnlyWhenSwitchedOn) {
    game::RunScene* main = load();
    game::Player* player = main->spawner()->player();
    ASSERT_NE(player, nullptr);
    const int64_t diamonds = get<game::PlayerData>().getPlayer().diamond;
    auto tap = [this](const char* action) {
        eng().input().action_press(action);
        step();
        eng().input().action_release(action);
        step();
    };
    tap("ui_screenshot");
    tap("ui_plus");
    EXPECT_FALSE(player->dead);
    EXPECT_EQ(revive_panel(), nullptr);
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, diamonds);

    debug().developer_keys = true;
    tap("ui_plus");
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, diamonds + game::Player::DEV_DIAMONDS);
    tap("ui_screenshot");
    EXPECT_TRUE(player->dead || revive_panel() != nullptr);
}

}  // namespace
