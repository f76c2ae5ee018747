// The run scene's feedback: every arrival's hits, heals and slows reach the sparks, the texts
// and the shake; and a busy wave as the player sees it (enemies struck again and again, some of
// them burning, mines, turrets and a wandering bot about the player) drawn into a headless
// screenshot.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/main_loop.h"
#include "engine/render/texture.h"
#include "game/entities/structures/structure.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_spawner.h"
#include "game/main/my_camera.h"
#include "game/main/run_scene.h"
#include "game/overlap/hitbox.h"
#include "game/particles/burning_particles.h"
#include "game/visual_effects/damage_vignette.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/visual_effects/screenshaker.h"
#include "support/run_scene_fixture.h"

namespace {

using engine::Vector2;
using test_support::RunSceneTest;

// No frame is stepped between the first birth and the tree's hit, so nothing has time to end and
// the counters simply add up: effects go 2, 5, 7 and texts 1, 2, 3. A step added in between could
// change these exact numbers.
TEST_F(RunSceneTest, ArrivalsHitsHealsAndSlowsReachTheFeedback) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    game::EntitySpawner* spawner = main->spawner();
    game::Player* player = spawner->player();
    ASSERT_NE(player, nullptr);
    auto* effects = main->get_node_as<game::EffectsManager>("EffectsManager");
    auto* texts = main->get_node_as<game::FloatingTextManager>("FloatingTextManager");
    auto* shaker = main->get_node_as<game::Screenshaker>("Camera/Screenshaker");
    const Vector2 far = player->get_global_position() + Vector2{600, 0};

    // The birth's timeout is called by hand, so the enemy exists at once and is the last entry of
    // the spawner's list.
    spawner->on_entity_birth_timeout(nullptr, game::EntityType::ENEMY,
                                     eng().scenes().load(game::enemy_scene_path(1)), far, nullptr,
                                     -1, -1);
    auto* enemy = dynamic_cast<game::Enemy*>(spawner->enemies.back().get());
    ASSERT_NE(enemy, nullptr);
    // With 1000 health the hit of 6 is not fatal, so the counts below hold what a plain hit causes
    // and nothing from a death.
    enemy->max_stats.health = enemy->current_stats.health = 1000;
    enemy->take_damage(6);
    EXPECT_EQ(effects->current_graphical_effects, 2);  // the sparks and the flash
    EXPECT_EQ(texts->current_nb_of_texts, 1);
    EXPECT_DOUBLE_EQ(shaker->intensity(), 2);
    // The signals are emitted directly, without a real heal or boost. Each adds one effect and no
    // text: 2 + 3 = 5.
    enemy->healed.emit(enemy);
    enemy->stats_boosted.emit(enemy);
    enemy->speed_removed.emit(enemy);
    EXPECT_EQ(effects->current_graphical_effects, 5);
    // This signal is the other way round: it adds a text and leaves the effects alone.
    enemy->state_changed.emit(enemy);
    EXPECT_EQ(texts->current_nb_of_texts, 2);

    spawner->on_entity_birth_timeout(nullptr, game::EntityType::NEUTRAL,
                                     eng().scenes().load(game::enemy_scene_path(100)),
                                     far + Vector2{0, 300}, nullptr, -1, -1);
    game::Unit* tree = spawner->neutrals.back().get();
    ASSERT_NE(tree, nullptr);
    // A neutral's hit feeds the same counters as an enemy's: two more effects (5 + 2) and one more
    // text (2 + 1).
    tree->max_stats.health = tree->current_stats.health = 1000;
    tree->take_damage(3);
    EXPECT_EQ(effects->current_graphical_effects, 7);
    EXPECT_EQ(texts->current_nb_of_texts, 3);

    play(0.2);  // the shake is over
    // Half health leaves room both for a heal and for a hit of 5 that does not kill.
    player->max_stats.health = 100;
    player->current_stats.health = 50;
    // Read again here, because texts may have gone during the 0.2 s just played; the checks below
    // are relative to it.
    const int shown = texts->current_nb_of_texts;
    player->healed.emit(player, 4);
    EXPECT_EQ(texts->current_nb_of_texts, shown + 1);
    player->take_damage(5, nullptr, false);
    EXPECT_EQ(texts->current_nb_of_texts, shown + 2);
    // The shake had died down before this hit, so the 5 is the player's own and no remainder of
    // the enemy's 2.
    EXPECT_DOUBLE_EQ(shaker->intensity(), 5);
}

TEST_F(RunSceneTest, ABusyWaveShowsSparksNumbersFlamesAndStructures) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    play(0.5);
    game::EntitySpawner* spawner = main->spawner();
    game::Player* player = spawner->player();
    ASSERT_NE(player, nullptr);
    // The player stands in the middle of the crowd for the whole test, so its health is set far
    // beyond what they can take from it.
    player->max_stats.health = player->current_stats.health = 100000;
    const Vector2 centre = player->get_global_position();

    // The player's structures around it.
    struct Placed {
        std::string_view scene;
        Vector2 offset;
    };
    std::vector<game::Structure*> structures;
    // The bot's zero offset puts it exactly on the player; the other three stand apart from it and
    // from each other.
    for (const Placed& p :
         {Placed{game::TURRET_SCENE, {-220, -120}}, Placed{game::FLAME_TURRET_SCENE, {220, -120}},
          Placed{game::LANDMINE_SCENE, {-160, 160}}, Placed{game::WANDERING_BOT_SCENE, {0, 0}}}) {
        auto made = eng().scenes().instance(p.scene);
        // The plain pointer is taken before the tree takes ownership of the node below, since
        // `made` is empty after the move.
        auto* structure = dynamic_cast<game::Structure*>(made.get());
        ASSERT_NE(structure, nullptr);
        // Each structure gets a stats object of its own, filled in before init is called.
        structure->base_stats = std::make_shared<game::RangedWeaponStats>();
        structure->base_stats->max_range = 400;
        structure->base_stats->cooldown = 20;
        structure->set_position(centre + p.offset);
        main->get_node("Entities")->add_child(std::move(made));
        structure->init({0, 0}, {4000, 4000}, player, spawner);
        structures.push_back(structure);
    }

    // A crowd of the first kind, every third one burning, struck again and again.
    auto kind = eng().scenes().load(game::enemy_scene_path(1));
    std::vector<game::Enemy*> crowd;
    for (int i = 0; i < 18; ++i) {
        // The crowd forms a spiral: enemy 0 stands 180 from the player, enemy 17 at 180 + 14 * 17
        // = 418, after 17 * 0.35 = 5.95 radians, just short of a full turn. Nobody starts on the
        // centre, so the direction normalized below has a length.
        const Vector2 at = centre + Vector2::from_angle(i * 0.35) * (180 + 14.0 * i);
        spawner->on_entity_birth_timeout(nullptr, game::EntityType::ENEMY, kind, at, nullptr, -1,
                                         -1);
        auto* enemy = dynamic_cast<game::Enemy*>(spawner->enemies.back().get());
        ASSERT_NE(enemy, nullptr);
        enemy->max_stats.health = enemy->current_stats.health = 100000;
        // They may not walk, so the crowd does not close in on the player and pile up before the
        // picture.
        enemy->_can_move = false;
        if (i % 3 == 0) enemy->apply_burning(game::BurningData(1.0, 3, 100, 0));
        crowd.push_back(enemy);
    }
    // The blade is never put into the tree; its contact is delivered by calling the enemies'
    // overlap handler directly, so no real overlap is needed.
    game::Hitbox blade;
    blade.set_damage(9, 1.0, 0.5, 2.0);
    for (int round = 0; round < 6; ++round) {
        for (game::Enemy* enemy : crowd) {
            blade.knockback_direction = (centre - enemy->get_global_position()).normalized();
            enemy->_on_Hurtbox_area_entered(&blade);
        }
        // A little time passes after each round, 6 * 0.05 = 0.3 s in all, so effects of several
        // ages are on screen together.
        play(0.05);
    }

    auto* effects = main->get_node_as<game::EffectsManager>("EffectsManager");
    auto* texts = main->get_node_as<game::FloatingTextManager>("FloatingTextManager");
    EXPECT_GT(effects->current_graphical_effects, 0);
    EXPECT_GT(texts->current_nb_of_texts, 0);
    // Index 0 is a multiple of three, so this enemy was set alight.
    EXPECT_TRUE(crowd[0]->burning_particles()->is_emitting());
    for (const game::Structure* structure : structures) EXPECT_FALSE(structure->dead);

    // The real main loop draws two frames without a window and writes the picture under the user
    // folder, from where it is loaded back below.
    engine::RunOptions options;
    options.headless = true;
    options.frames = 2;
    options.screenshot = "user://busy_wave.png";
    ASSERT_EQ(engine::run_main_loop(eng(), options), 0);
    auto shot =
        engine::Texture::from_surface(IMG_Load((user_dir() / "busy_wave.png").string().c_str()));
    ASSERT_TRUE(shot);
    // Over the burning enemies the flames glow warm (texts may cover some of them).
    const Vector2 world_to_screen = shot->size() / 2 - main->camera()->get_global_position();
    int glowing = 0;
    // The step of three visits the same indices that were set alight: 0, 3, 6, 9, 12 and 15.
    for (size_t i = 0; i < crowd.size(); i += 3) {
        // The camera's position falls on the middle of the picture, so an enemy 100 to the right
        // of the camera is looked for 100 pixels right of the middle.
        const Vector2 flames = crowd[i]->get_global_position() + world_to_screen;
        bool warm = false;
        // Every second pixel is tried, from 40 above the enemy's position to 10 below it and 24 to
        // either side, until the first warm one.
        for (int dy = -40; dy <= 10 && !warm; dy += 2) {
            for (int dx = -24; dx <= 24 && !warm; dx += 2) {
                const engine::Color c = shot->get_pixel(static_cast<int>(flames.x) + dx,
                                                        static_cast<int>(flames.y) + dy);
                // Warm means strong red, middling green and little blue: (1.0, 0.6, 0.2) counts,
                // while white fails on green and blue.
                warm = c.r > 0.8 && c.g > 0.3 && c.g < 0.85 && c.b < 0.35;
            }
        }
        if (warm) ++glowing;
    }
    // Half of the six burning enemies are enough, which leaves room for flames hidden by texts.
    EXPECT_GE(glowing, 3);
}

// The vignette follows the player's health alone: clear from 80 % up (so a fresh wave shows no
// tint), heavier down to 30 %, and no enemy's hit or the player's hit by itself changes it.
TEST_F(RunSceneTest, TheDamageVignetteFollowsOnlyThePlayersHealth) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    game::Player* player = main->spawner()->player();
    ASSERT_NE(player, nullptr);
    auto* vignette = main->get_node_as<game::DamageVignette>("UI/DamageVignette");
    ASSERT_NE(vignette, nullptr);
    step(2);
    EXPECT_DOUBLE_EQ(vignette->get_multiplier(), game::DamageVignette::MAX_MULTIPLIER);

    main->spawner()->on_entity_birth_timeout(
        nullptr, game::EntityType::ENEMY, eng().scenes().load(game::enemy_scene_path(1)),
        player->get_global_position() + Vector2{600, 0}, nullptr, -1, -1);
    game::Unit* enemy = main->spawner()->enemies.back().get();
    ASSERT_NE(enemy, nullptr);
    enemy->max_stats.health = enemy->current_stats.health = 1000;
    enemy->take_damage(6);
    step();
    EXPECT_DOUBLE_EQ(vignette->get_multiplier(), game::DamageVignette::MAX_MULTIPLIER);
    // Even a direct call of the damage update leaves the value alone while the player's health is
    // full.
    vignette->update_from_taking_damage();
    EXPECT_DOUBLE_EQ(vignette->get_multiplier(), game::DamageVignette::MAX_MULTIPLIER);

    struct Case {
        int64_t hp;
        double multiplier;
    };
    // The expected value is health over maximum, held between 0.3 and 0.8: 90 of 100 gives 0.8, 55
    // gives 0.55 and 5 gives 0.3. The last case goes from 5 back to 100, so the tint must also
    // clear again.
    for (const Case c : {Case{90, 0.8}, Case{80, 0.8}, Case{55, 0.55}, Case{30, 0.3}, Case{5, 0.3},
                         Case{100, 0.8}}) {
        SCOPED_TRACE(c.hp);
        // The signal alone carries the numbers; the player's stored health is not changed.
        player->health_updated.emit(c.hp, 100);
        step();
        EXPECT_NEAR(vignette->get_multiplier(), c.multiplier, 1e-9);
    }
}

}  // namespace
