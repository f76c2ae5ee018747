// What a headless screenshot of a wave shows of the shots in flight and of an explosion.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/platform/main_loop.h"
#include "engine/render/texture.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/main/my_camera.h"
#include "game/projectiles/player_projectile.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/weapons/weapon_service.h"
#include "support/run_scene_fixture.h"

namespace {

using engine::Vector2;
using test_support::RunSceneTest;

// Averages the pixels of a square around `centre`, with the far edges left out: centre (100, 100)
// and half 10 read x and y from 90 to 109, 400 pixels in all.
engine::Color mean_colour(const engine::Texture& picture, Vector2 centre, double half) {
    engine::Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = static_cast<int>(centre.y - half); y < static_cast<int>(centre.y + half); ++y) {
        for (int x = static_cast<int>(centre.x - half); x < static_cast<int>(centre.x + half);
             ++x) {
            const engine::Color c = picture.get_pixel(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++count;
        }
    }
    // A square that covers no pixels divides by 1, so it gives an all-zero colour instead of NaN.
    const double n = count > 0 ? count : 1;
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// Takes the largest gap in red, green or blue, not their sum, and ignores alpha: gaps of 0.1, 0
// and 0.4 give 0.4.
double distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class ShotsOnScreenTest : public RunSceneTest {
protected:
    std::shared_ptr<engine::Texture> screenshot(const std::string& name) {
        engine::RunOptions options;
        options.headless = true;
        options.frames = 1;
        options.screenshot = "user://" + name;
        EXPECT_EQ(engine::run_main_loop(eng(), options), 0);
        return engine::Texture::from_surface(IMG_Load((user_dir() / name).string().c_str()));
    }
};

TEST_F(ShotsOnScreenTest, EveryKindOfShotAndTheBurstShowWhereTheyFly) {
    // Set before `load()`, so the effect is already in place when the scene is loaded.
    run().effects.set("map_size", -80);
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    step(2);
    game::Player* player = main->spawner()->player();
    ASSERT_TRUE(player);
    // The baseline has to be taken before anything is spawned, since each later check measures a
    // change from it.
    const auto before = screenshot("before.png");
    ASSERT_TRUE(before);

    // A ring of held shots around the player, one of each look, and a burst above it.
    auto& weapons = get<game::WeaponService>();
    game::RangedWeaponStats numbers;
    // With no speed a shot stays at the point stored in `at`, which is where the pictures are
    // sampled.
    numbers.projectile_speed = 0;
    numbers.max_range = 99999;
    const Vector2 centre = player->get_global_position();
    std::vector<Vector2> at;
    const size_t looks = std::size(game::PLAYER_PROJECTILE_LOOKS);
    for (size_t i = 0; i < looks; ++i) {
        numbers.projectile_scene = std::string(game::PLAYER_PROJECTILE_LOOKS[i].scene);
        // Shares a full turn evenly: with four looks, index 1 would sit at pi/2.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / looks;
        at.push_back(centre + Vector2::from_angle(angle) * 220);
        game::PlayerProjectile* shot = weapons.spawn_projectile(angle, numbers, at.back());
        ASSERT_TRUE(shot);
        shot->set_scale({2, 2});  // big enough to tell apart in the picture
    }
    game::ExplodingEffect boom;
    boom.explosion_scene = std::string(game::PLAYER_EXPLOSION_SCENE);
    // Up is negative y; at 480 the burst is at least 260 beyond the ring's radius of 220, so their
    // samples stay apart.
    const Vector2 burst = centre + Vector2{0, -480};
    weapons.explode(boom, burst, 1, 1.0, 0.0, 1.5, nullptr);
    step(3);
    const auto after = screenshot("shots.png");
    ASSERT_TRUE(after);

    // Puts the camera's position at the middle of the picture: for 1920x1080 and a camera at
    // (1000, 500) the offset is (-40, 40), which lands it on (960, 540).
    const Vector2 world_to_screen = after->size() / 2 - main->camera()->get_global_position();
    for (size_t i = 0; i < at.size(); ++i) {
        const Vector2 p = at[i] + world_to_screen;
        // Compares the same 20-pixel square in both pictures, and names the scene of a look that
        // fails to show.
        EXPECT_GT(distance(mean_colour(*after, p, 10), mean_colour(*before, p, 10)), 0.08)
            << game::PLAYER_PROJECTILE_LOOKS[i].scene;
    }
    const Vector2 b = burst + world_to_screen;
    // The burst is held to a wider square, 40 pixels a side, and a larger change than a single
    // shot.
    EXPECT_GT(distance(mean_colour(*after, b, 20), mean_colour(*before, b, 20)), 0.15);
}

}  // namespace
