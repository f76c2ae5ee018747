// The last wave of a run: its boss comes, shows its life bar over its picture in the headless
// screenshot, and its death, with the clock run out, ends the wave.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/platform/main_loop.h"
#include "engine/render/texture.h"
#include "game/entities/units/enemies/boss.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/main/my_camera.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "support/run_scene_fixture.h"

namespace {

using engine::Vector2;
using test_support::RunSceneTest;

TEST_F(RunSceneTest, TheLastWavesBossComesWithItsLifeBarOverItsPicture) {
    const auto last = static_cast<int64_t>(zones().current_zone->waves_data.size());
    run().current_wave = last;
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    play(2.0);  // the boss group falls due at once; its birth takes a second
    game::EntitySpawner* spawner = main->spawner();
    ASSERT_EQ(spawner->bosses.size(), 1u);
    auto* boss = dynamic_cast<game::Boss*>(spawner->bosses[0].get());
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->is_boss);
    EXPECT_FALSE(boss->states().empty());
    boss->set_position(spawner->player()->get_position() + Vector2{0, -330});
    boss->take_damage(boss->max_stats.health / 3, nullptr, false);
    play(0.3);  // past the hit's white flash, on the boss and on its bar

    engine::RunOptions options;
    options.headless = true;
    options.frames = 2;
    options.screenshot = "user://boss.png";
    ASSERT_EQ(engine::run_main_loop(eng(), options), 0);
    auto shot = engine::Texture::from_surface(IMG_Load((user_dir() / "boss.png").string().c_str()));
    ASSERT_TRUE(shot);
    const Vector2 world_to_screen = shot->size() / 2 - main->camera()->get_global_position();
    // The bar's filled left part is red, its emptied right part the board's dark.
    const Vector2 bar = boss->life_bar()->get_global_position() + world_to_screen;
    const engine::Vector2 size = boss->life_bar()->get_size();
    const engine::Color filled = shot->get_pixel(static_cast<int>(bar.x + size.x * 0.2),
                                                 static_cast<int>(bar.y + size.y / 2));
    const engine::Color emptied = shot->get_pixel(static_cast<int>(bar.x + size.x * 0.9),
                                                  static_cast<int>(bar.y + size.y / 2));
    EXPECT_GT(filled.r, 0.6);
    EXPECT_LT(filled.g, 0.4);
    EXPECT_LT(emptied.r, 0.5);
}

}  // namespace
