// The arena and the camera of a wave: the zone sized by "map_size" (never below 12 tiles), the
// floor and its border, the bounds in the zone service, the camera's limits or fixed axes on the
// 1080-wide screen, a zone without its row or picture, and what a headless screenshot shows.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/main_loop.h"
#include "engine/render/gradient_texture.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite.h"
#include "engine/scene2d/tile_set.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/global/my_tile_map.h"
#include "game/global/my_tile_map_limits.h"
#include "game/items/character_data.h"
#include "game/main/my_camera.h"
#include "game/main/wave_timer.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/hud.h"
#include "support/run_scene_fixture.h"

namespace {

using test_support::RunSceneTest;

// The mean colour of a picture over a rectangle of its pixels.
engine::Color mean_colour(const engine::Texture& picture, engine::Rect2 area) {
    engine::Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y) {
        for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x); ++x) {
            const engine::Color c = picture.get_pixel(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++count;
        }
    }
    const double n = count > 0 ? count : 1;
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

double distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct ArenaCase {
    double map_size;
    int64_t width, height;  // tiles
    // The camera's limits, or the fixed position on an axis that fits the screen.
    bool fixed_x, fixed_y;
    double left, right, top, bottom;
    int64_t fixed_x_pos, fixed_y_pos;
};

TEST_F(RunSceneTest, TheArenaIsSizedByMapSizeAndTheCameraKeepsInsideIt) {
    ASSERT_DOUBLE_EQ(get<game::UI>().window_logic_size.x, 1080);
    ASSERT_LT(get<game::UI>().window_logic_size.y, 2802);  // lower than the 32 x 35 area
    const ArenaCase cases[] = {
        {0, 32, 35, false, false, -96, 2144, -242, 2656, 0, 0},
        // 35.2 and 38.5, cut.
        {10, 35, 38, false, false, -96, 2336, -242, 2848, 0, 0},
        // 6.4 and 7 raised to 12: 768 + 192 fits 1080, and 768 + 370 + 192 fits the height.
        {-80, 12, 12, true, true, 0, 0, 0, 0, 384, 569},
    };
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(c.map_size);
        run().effects.set("map_size", c.map_size);
        game::RunScene* main = load();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->arena()->width, c.width);
        EXPECT_EQ(main->arena()->height, c.height);
        const engine::Vector2 corner{static_cast<double>(c.width * 64),
                                     static_cast<double>(c.height * 64)};
        EXPECT_EQ(zones().current_zone_max_position, corner);
        EXPECT_EQ(zones().current_camera_zone_min_position, (engine::Vector2{0, -50}));
        EXPECT_EQ(zones().current_camera_zone_max_position, (corner + engine::Vector2{0, 320}));
        game::MyCamera* camera = main->camera();
        EXPECT_EQ(camera->center_horizontal, c.fixed_x);
        EXPECT_EQ(camera->center_vertical, c.fixed_y);
        if (c.fixed_x) {
            EXPECT_EQ(camera->center_horizontal_pos, c.fixed_x_pos);
        } else {
            EXPECT_DOUBLE_EQ(camera->limit_left, c.left);
            EXPECT_DOUBLE_EQ(camera->limit_right, c.right);
        }
        if (c.fixed_y) {
            EXPECT_EQ(camera->center_vertical_pos, c.fixed_y_pos);
        } else {
            EXPECT_DOUBLE_EQ(camera->limit_top, c.top);
            EXPECT_DOUBLE_EQ(camera->limit_bottom, c.bottom);
        }
        // The floor fills the arena and its border closes a ring around it.
        EXPECT_EQ(main->floor()->get_used_cell_count(), static_cast<size_t>(c.width * c.height));
        EXPECT_EQ(main->limits()->get_used_cell_count(),
                  static_cast<size_t>(2 * (c.width + 2) + 2 * c.height));
        // The service's zone keeps its own size for the next wave.
        EXPECT_EQ(zones().current_zone->width, 32);
        EXPECT_EQ(zones().current_zone->height, 35);
    }
}

TEST_F(RunSceneTest, TheBorderRingsTheArenaOneTileOutAndTheFloorIsHidden) {
    run().effects.set("map_size", -90);
    game::RunScene* main = load();
    ASSERT_EQ(main->arena()->width, 12);
    game::MyTileMapLimits* border = main->limits();
    EXPECT_EQ(border->get_used_cell_count(), 52u);
    for (int x = 0; x <= 13; ++x) {
        EXPECT_EQ(border->get_cell(x, 0), 0);
        EXPECT_EQ(border->get_cell(x, 13), 0);
        EXPECT_EQ(border->get_cell(0, x), 0);
        EXPECT_EQ(border->get_cell(13, x), 0);
    }
    EXPECT_EQ(border->get_cell(1, 1), engine::TileMap::INVALID_CELL);
    // Its cell (1, 1) lies on the floor's (0, 0).
    EXPECT_EQ(border->get_position() + border->map_to_world({1, 1}), main->floor()->get_position());
    EXPECT_FALSE(main->floor()->is_visible());
    EXPECT_EQ(main->floor()->outline()->get_rect().size, (engine::Vector2{14 * 64, 14 * 64}));
}

TEST_F(RunSceneTest, TheGroundPictureCoversTheArenaAndTheLookIsTheRunsBackground) {
    game::RunScene* main = load();
    ASSERT_NE(main->map()->get_texture(), nullptr);
    EXPECT_FALSE(main->map()->get_texture()->is_placeholder());
    EXPECT_EQ(main->map()->get_position(), (engine::Vector2{1024, 1120}));
    const engine::Vector2 shown = main->map()->get_texture()->size() * main->map()->get_scale();
    EXPECT_NEAR(shown.x, 2048, 1e-6);
    EXPECT_NEAR(shown.y, 2240, 1e-6);

    const auto& background = run().get_background();
    ASSERT_NE(background, nullptr);
    const engine::TileSet::Tile* floor_tile = main->floor()->get_tile_set()->tile(0);
    ASSERT_NE(floor_tile, nullptr);
    EXPECT_EQ(floor_tile->texture, eng().textures().load(background->tiles_sprite));
    EXPECT_EQ(main->floor()->outline()->get_modulate(), background->outline_color);
    const auto* gradient =
        dynamic_cast<const engine::GradientTexture*>(main->background()->get_texture().get());
    ASSERT_NE(gradient, nullptr);
    const auto& colours = run().background_colors;
    EXPECT_NE(std::find(colours.begin(), colours.end(), gradient->get_to()), colours.end());
}

TEST_F(RunSceneTest, TheFloorDrawsItsSubTilesByPriority) {
    game::RunScene* main = load();
    // Priorities 6, 2, 1 and 1 over the four variants of the sheet.
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[main->floor()->get_subtile_with_priority(0).x];
    EXPECT_NEAR(seen[0] / 4000.0, 0.6, 0.04);
    EXPECT_NEAR(seen[1] / 4000.0, 0.2, 0.03);
    EXPECT_NEAR(seen[2] / 4000.0, 0.1, 0.03);
    EXPECT_NEAR(seen[3] / 4000.0, 0.1, 0.03);
    // A sub-tile of priority 0 never comes.
    main->floor()->get_tile_set()->autotile_set_subtile_priority(0, {1, 0}, 0);
    for (int i = 0; i < 500; ++i) EXPECT_NE(main->floor()->get_subtile_with_priority(0).x, 1);
}

TEST_F(RunSceneTest, TheCameraFollowsThePlayerAndHoldsAFixedAxis) {
    run().effects.set("map_size", -80);  // 12 x 12: both axes fixed
    game::RunScene* main = load();
    game::Player* player = main->spawner()->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_position(), (engine::Vector2{384, 384}));
    EXPECT_EQ(main->camera()->get_follow_target(), player->get_remote_transform());
    player->set_position({100, 700});
    step();
    EXPECT_EQ(main->camera()->get_global_position(), (engine::Vector2{384, 569}));

    run().effects.set("map_size", 0);  // follows on both axes, inside the limits
    main = load();
    player = main->spawner()->player();
    player->set_position({1500, 1700});
    step();
    EXPECT_EQ(main->camera()->get_global_position(), (engine::Vector2{1500, 1700}));
}

TEST_F(RunSceneTest, AZoneWithoutRowOrPictureGivesAPlainArenaAndTheWaveRunsAllTheSame) {
    get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->selected_zone_id = 77;
    zones().current_zone = nullptr;
    debug().instant_waves = true;
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(eng().log().captured("run: the selected zone has no row"));
    EXPECT_TRUE(eng().log().captured("run: no zone was set for the run"));
    EXPECT_EQ(main->map()->get_texture(), nullptr);
    // The default zone's size, and its default wave's clock, cut short by the switch.
    EXPECT_EQ(zones().current_zone_max_position, (engine::Vector2{24 * 64, 32 * 64}));
    EXPECT_FALSE(main->wave_timer()->is_stopped());
    play(1.1);
    EXPECT_TRUE(main->_cleaning_up);
}

TEST_F(RunSceneTest, TheHeadlessScreenshotShowsTheGroundTheFenceThePlayerAndTheWaveTitle) {
    run().effects.set("map_size", -80);  // the whole arena and its fence on the screen
    auto robot = std::make_shared<game::CharacterData>();
    robot->icon = "res://items/characters/wrench/portrait.svg";
    run().current_character = robot;
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    engine::RunOptions options;
    options.headless = true;
    options.frames = 3;
    options.screenshot = "user://arena.png";
    ASSERT_EQ(engine::run_main_loop(eng(), options), 0);
    auto shot =
        engine::Texture::from_surface(IMG_Load((user_dir() / "arena.png").string().c_str()));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->size(), (engine::Vector2{1080, 1920}));
    // The camera's point is the screen's middle.
    const engine::Vector2 world_to_screen =
        shot->size() / 2 - main->camera()->get_global_position();
    auto on_screen = [&](engine::Rect2 world) {
        return mean_colour(*shot, {world.position + world_to_screen, world.size});
    };

    // The ground picture, stretched over the arena, is what shows inside the fence.
    const engine::Texture& ground = *main->map()->get_texture();
    const engine::Vector2 stretch = main->map()->get_scale();
    auto ground_under = [&](engine::Rect2 world) {
        return mean_colour(ground, {{world.position.x / stretch.x, world.position.y / stretch.y},
                                    {world.size.x / stretch.x, world.size.y / stretch.y}});
    };
    for (const engine::Rect2 block :
         {engine::Rect2{{64, 64}, {128, 128}}, engine::Rect2{{512, 448}, {192, 192}}}) {
        EXPECT_LT(distance(on_screen(block), ground_under(block)), 0.04);
    }
    // The fence's tile rings the arena, corner included.
    const auto fence = main->limits()->get_tile_set()->tile(0)->texture;
    ASSERT_NE(fence, nullptr);
    const engine::Color fence_colour = mean_colour(*fence, {{0, 0}, fence->size()});
    for (const engine::Vector2 corner :
         {engine::Vector2{-64, -64}, engine::Vector2{768, 320}, engine::Vector2{320, 768}}) {
        EXPECT_LT(distance(on_screen({corner, {64, 64}}), fence_colour), 0.04) << corner.x;
    }
    // The player stands out of the ground at the arena's middle.
    const engine::Rect2 body{{384 - 24, 384 - 24}, {48, 48}};
    EXPECT_GT(distance(on_screen(body), ground_under(body)), 0.1);
    // The wave's title is written in light letters.
    const engine::Rect2 title = main->hud()->current_wave_label->get_screen_rect();
    int light = 0;
    for (int y = static_cast<int>(title.position.y); y < static_cast<int>(title.end().y); ++y) {
        for (int x = static_cast<int>(title.position.x); x < static_cast<int>(title.end().x); ++x) {
            const engine::Color c = shot->get_pixel(x, y);
            light += c.r + c.g + c.b > 2.4 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 500);
}

}  // namespace
