// The entity spawner: the player first, the groups' counts under the run's enemy and tree
// numbers, the points away from the player (bounded on a small arena), the queue taken newest
// first, the births' blinks and their restart under the player, the live-enemy and structure
// caps, the wave-unit rows' numbers, the random enemy, the clean-up, and the fallen enemies
// kept for the next births of their kind.
#include "game/global/entity_spawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/burning_data.h"
#include "game/effects/structure_effects.h"
#include "game/entities/structures/structure.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_birth.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/particles/burning_particles.h"
#include "game/singletons/app.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"
#include "game/zones/wave_group_data.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
using game::EntityType;

// A wave of an arena of `size` with its spawner, its player at the centre, and no clock.
class SpawnerTest : public test_support::GameTest {
protected:
    // Builds the whole scene before a test body runs. The player scene has to be set before init,
    // because init makes the player from it: the first test reads player() without a single step.
    // The same size goes to the zone service and to init, so both agree on the arena's bounds.
    explicit SpawnerTest(Vector2 size = {2048, 2240}) : size_(size) {
        get<game::ZoneService>().current_zone_max_position = size;
        auto* scene = root()->add_child(std::make_unique<engine::Node2D>("Main"));
        entities_ = scene->add_new<engine::Node2D>("Entities");
        births_ = scene->add_new<engine::Node2D>("Births");
        spawner_ = scene->add_new<game::EntitySpawner>();
        spawner_->player_scene = eng().scenes().load(game::Player::SCENE);
        spawner_->init(entities_, births_, {0, 0}, size, wave_, nullptr);
    }

    // Goes through the scene loader, so a test can compare the scene pointers it gets here with
    // the ones a birth carries.
    std::shared_ptr<const engine::PackedScene> kind(int64_t number) {
        return eng().scenes().load(game::enemy_scene_path(number));
    }
    // Equal least and most give a fixed count, different ones a random count between them.
    // Neutrals use scene 100; the other types, bosses too, use scene 1, so the type passed to the
    // spawner decides which list a unit lands in, not the scene.
    std::shared_ptr<game::WaveUnitData> entry(EntityType type, double least, double most) {
        auto unit = std::make_shared<game::WaveUnitData>();
        unit->type = type;
        unit->unit_scene = kind(type == EntityType::NEUTRAL ? 100 : 1);
        unit->min_number = least;
        unit->max_number = most;
        return unit;
    }
    std::shared_ptr<game::WaveGroupData> group(
        std::vector<std::shared_ptr<game::WaveUnitData>> units) {
        auto g = std::make_shared<game::WaveGroupData>();
        g->wave_units_data = std::move(units);
        return g;
    }
    // An enemy made and listed as a finished birth makes it.
    game::Unit* listed(EntityType type = EntityType::ENEMY, Vector2 at = {100, 100}) {
        // Calls the birth's end handler directly with no birth, so the unit is there at once,
        // without the wait or the caps that the group and birth calls apply. The newest unit is at
        // the back of its list. Types other than BOSS are read from enemies, so pass just ENEMY or
        // BOSS.
        spawner_->on_entity_birth_timeout(nullptr, type, kind(1), at, nullptr, -1, -1);
        auto& list = type == EntityType::BOSS ? spawner_->bosses : spawner_->enemies;
        return list.back().get();
    }
    // Steps until the queue is worked through and every birth has come out.
    void bring_all() {
        // The limit of 2000 steps makes a queue that never empties end in a failed check instead
        // of a hanging test. Both lists are watched because a request leaves the queue some time
        // before its birth comes out.
        for (int i = 0;
             i < 2000 && (!spawner_->queue_to_spawn.empty() || !spawner_->births.empty()); ++i)
            step();
    }

    Vector2 size_;
    // Shared with the spawner from init on, so a test can still change the wave afterwards, as the
    // live-enemy cap test does with max_enemies.
    std::shared_ptr<game::WaveData> wave_ = std::make_shared<game::WaveData>();
    engine::Node2D* entities_ = nullptr;
    engine::Node2D* births_ = nullptr;
    game::EntitySpawner* spawner_ = nullptr;
};

TEST_F(SpawnerTest, ThePlayerComesFirstAtTheCentreWithTheRunsNumbers) {
    game::Player* player = spawner_->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_parent(), entities_);
    // The arena of 2048 by 2240 puts the player at (1024, 1120).
    EXPECT_EQ(player->get_position(), size_ / 2);
    // An enemy's player_ref points at the player; the player's own stays empty.
    EXPECT_EQ(player->player_ref.get(), nullptr);
    EXPECT_GT(player->max_stats.health, 0);
    EXPECT_EQ(player->current_stats.health, player->max_stats.health);
    EXPECT_EQ(player->_entity_spawner_ref.get(), spawner_);
}

TEST_F(SpawnerTest, TheRunsEnemyAndTreeNumbersChangeTheCounts) {
    // The type matters as much as the numbers. Trees leave enemies alone: 3 stay 3 with two trees.
    // The enemy number leaves neutrals alone: 1 to 3 with two trees becomes 3 to 5, with no
    // scaling by the +150.
    struct Case {
        EntityType type;
        double number_of_enemies, trees;
        double least, most;
        int64_t fewest, most_brought;
    };
    // -100 leaves one of any count; +150 makes 4 into 10; trees add to both ends.
    for (const Case& c :
         {Case{EntityType::ENEMY, -100, 0, 6, 6, 1, 1},
          Case{EntityType::ENEMY, -100, 0, 1, 1, 1, 1},
          Case{EntityType::ENEMY, 150, 0, 4, 4, 10, 10}, Case{EntityType::ENEMY, 0, 2, 3, 3, 3, 3},
          Case{EntityType::NEUTRAL, 150, 2, 1, 3, 3, 5}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.number_of_enemies);
        // Both effects are set for each case, zero included, so nothing carries over from the case
        // before.
        run().effects.set("number_of_enemies", c.number_of_enemies);
        run().effects.set("trees", c.trees);
        // The count between least and most is random, so one draw could hit the range by luck;
        // twenty make a wrong end likely to show.
        for (int draw = 0; draw < 20; ++draw) {
            // No step is taken here, so requests would pile up from draw to draw without this, and
            // the size would no longer be one group's count.
            spawner_->queue_to_spawn.clear();
            spawner_->on_group_spawn_timing_reached(group({entry(c.type, c.least, c.most)}));
            const auto n = static_cast<int64_t>(spawner_->queue_to_spawn.size());
            EXPECT_GE(n, c.fewest);
            EXPECT_LE(n, c.most_brought);
        }
    }
}

// The entries hold 1, 2 and 3 units. Bringing all of them, as a plain group does, would queue 6,
// so a size from 1 to 3 shows that a choice was made.
TEST_F(SpawnerTest, ABossOrEliteGroupBringsOneOfItsEntries) {
    auto boss_group = group({entry(EntityType::BOSS, 1, 1), entry(EntityType::BOSS, 2, 2),
                             entry(EntityType::BOSS, 3, 3)});
    boss_group->is_boss = true;
    for (int draw = 0; draw < 10; ++draw) {
        spawner_->queue_to_spawn.clear();
        spawner_->on_group_spawn_timing_reached(boss_group);
        const size_t n = spawner_->queue_to_spawn.size();
        EXPECT_TRUE(n >= 1 && n <= 3);
    }
}

TEST_F(SpawnerTest, GroupUnitsComeAtLeastTheirDistanceFromThePlayer) {
    // A fixed count of 30 gives thirty random points to check in one go.
    auto near = group({entry(EntityType::ENEMY, 30, 30)});
    near->area = 100;  // a square that may lie on the player
    const Vector2 player = spawner_->player()->get_global_position();
    spawner_->on_group_spawn_timing_reached(near);
    ASSERT_EQ(spawner_->queue_to_spawn.size(), 30u);
    for (const auto& request : spawner_->queue_to_spawn) {
        EXPECT_GE(request.position.distance_to(player), game::EntitySpawner::MIN_DIST_FROM_PLAYER);
        EXPECT_EQ(request.type, EntityType::ENEMY);
    }
}

class SmallArenaSpawnerTest : public SpawnerTest {
protected:
    // The side is 12 * 64 = 768, so the player stands at (384, 384).
    SmallArenaSpawnerTest() : SpawnerTest({12 * 64, 12 * 64}) {}
};

TEST_F(SmallArenaSpawnerTest, NoPointFarEnoughStillEndsWithAPointInTheArena) {
    // Every point 300 from the edges lies within 120 of the player at the centre.
    auto inset = group({entry(EntityType::ENEMY, 5, 5)});
    // Points are left between 300 and 468 on each axis, at most 84 from the centre either way. The
    // farthest corner is about 119 away, so no retry can reach the wanted distance, and the search
    // has to give up and still return a point.
    inset->spawn_dist_away_from_edges = 300;
    spawner_->on_group_spawn_timing_reached(inset);
    ASSERT_EQ(spawner_->queue_to_spawn.size(), 5u);
    for (const auto& request : spawner_->queue_to_spawn) {
        // Just the arena's bounds are checked: neither the distance to the player nor the inset is
        // promised once the search has given up.
        EXPECT_TRUE(request.position.x >= 0 && request.position.x <= size_.x);
        EXPECT_TRUE(request.position.y >= 0 && request.position.y <= size_.y);
    }
}

TEST_F(SpawnerTest, RequestsBecomeBirthsOneAPeriodNewestFirst) {
    // Three different kinds, so each birth can be told by its scene pointer and the order read
    // back.
    const auto a = kind(1), b = kind(13), c = kind(5);
    for (const auto& scene : {a, b, c})
        spawner_->add_entity_to_spawn(EntityType::ENEMY, scene, {100, 100});
    std::vector<std::shared_ptr<const engine::PackedScene>> born;
    for (int i = 0; i < 60 && born.size() < 3; ++i) {
        step();
        for (const auto& birth : spawner_->births) {
            // A birth stays listed for many steps, so a scene is noted just the first time it is
            // seen; otherwise the first birth would fill the list alone.
            if (std::find(born.begin(), born.end(), birth->entity_to_spawn) == born.end())
                born.push_back(birth->entity_to_spawn);
        }
    }
    EXPECT_EQ(born, (std::vector<std::shared_ptr<const engine::PackedScene>>{c, b, a}));
    EXPECT_TRUE(spawner_->queue_to_spawn.empty());
}

TEST_F(SpawnerTest, ABirthBlinksFasterAndFasterThenBringsItsEnemy) {
    game::EntityBirth* birth =
        spawner_->spawn_entity_birth(EntityType::ENEMY, kind(1), {200, 200}, nullptr, -1, -1);
    // The spy is connected before the first step, so it can't miss the signal.
    test_support::SignalSpy<engine::Node*> spawned(spawner_->enemy_spawned);
    step();  // it joins the scene at the end of the frame it was started in
    ASSERT_EQ(birth->get_parent(), births_);
    std::vector<int> blinks_off;
    bool was_off = false;
    int came_at = 0;
    // The first step was the one it joined in; count from its first step in the scene.
    for (int n = 1; n <= 70 && came_at == 0; ++n) {
        step();
        // Tested before the sprite is read: once the enemy has come out the birth is finished and
        // its pointer must not be used.
        if (!spawned.empty()) {
            came_at = n;
            break;
        }
        const bool off =
            birth->sprite()->get_modulate().a <= game::EntityBirth::FLICKER_TRANSPARENCY;
        // Notes just the step on which the sprite turns faint, not each step it stays so.
        if (off && !was_off) blinks_off.push_back(n);
        was_off = off;
    }
    // The gaps shrink: 19 steps to the first blink, then 17, 12 and 8.
    EXPECT_EQ(blinks_off, (std::vector<int>{19, 36, 48, 56}));
    EXPECT_EQ(came_at, 60);
    ASSERT_EQ(spawner_->enemies.size(), 1u);
    EXPECT_EQ(spawner_->enemies[0]->get_global_position(), (Vector2{200, 200}));
    EXPECT_TRUE(spawner_->births.empty());
}

TEST_F(SpawnerTest, AnEnemyBirthUnderThePlayerMovesAndCountsAgainOthersComeAllTheSame) {
    struct Case {
        EntityType type;
        bool moved;
    };
    for (const Case& c : {Case{EntityType::ENEMY, true}, Case{EntityType::BOSS, false},
                          Case{EntityType::NEUTRAL, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each birth is placed exactly on the player, the case in which an enemy's birth has to
        // move.
        const Vector2 under = spawner_->player()->get_global_position();
        game::EntityBirth* birth = spawner_->spawn_entity_birth(c.type, kind(1), under);
        // The handle turns null when the birth is freed. The raw pointer may be used just while
        // the handle still holds, which is why the moved case asserts that first.
        engine::Handle<game::EntityBirth> handle(birth);
        // One step to join the scene and sixty to count down, so a birth that isn't moved has just
        // come out.
        step(61);
        if (c.moved) {
            ASSERT_NE(handle.get(), nullptr);
            EXPECT_NE(birth->get_global_position(), under);
            // The countdown began again near its full 60 at the new place, rather than going on
            // from zero.
            EXPECT_GT(birth->time_before_spawn, 55);
            step(60);
            EXPECT_EQ(handle.get(), nullptr);  // away from the player, it came out
        } else {
            EXPECT_EQ(handle.get(), nullptr);
        }
    }
    // The lists are shared by the three cases, so one unit in each shows that every birth came out
    // once and under its own type.
    EXPECT_EQ(spawner_->enemies.size(), 1u);
    EXPECT_EQ(spawner_->bosses.size(), 1u);
    EXPECT_EQ(spawner_->neutrals.size(), 1u);
}

TEST_F(SpawnerTest, TheLiveEnemyCapKillsTheExcessWithoutLootAndSparesTheBosses) {
    wave_->max_enemies = 100;
    for (int i = 0; i < 105; ++i) listed();
    for (int i = 0; i < 3; ++i) listed(EntityType::BOSS);
    // A copy, because the killed enemies leave the spawner's list and could not be looked at there
    // afterwards.
    std::vector<engine::Handle<game::Unit>> all = spawner_->enemies;
    test_support::SignalSpy<int64_t, int64_t> number(spawner_->enemy_number_updated);
    // An empty group queues nothing, so the only effect left is the cap. It takes 105 - 100 = 5
    // enemies; if the 3 bosses counted too, it would take 8.
    spawner_->on_group_spawn_timing_reached(group({}));
    EXPECT_EQ(spawner_->enemies.size(), 100u);
    EXPECT_EQ(spawner_->enemies_removed_for_perf, 5);
    EXPECT_EQ(spawner_->bosses.size(), 3u);
    int killed = 0;
    for (const auto& enemy : all) {
        if (!enemy->dead) continue;
        ++killed;
        EXPECT_FALSE(enemy->can_drop_loot);
    }
    EXPECT_EQ(killed, 5);
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(std::get<0>(number.last()), 100);
    for (const auto& boss : spawner_->bosses) EXPECT_FALSE(boss->dead);
}

TEST_F(SpawnerTest, AStructureBirthWithFiftyOneStandingFirstKillsOneOfThem) {
    auto effect = std::make_shared<game::StructureEffect>();
    const auto scene = eng().scenes().load(game::LANDMINE_SCENE);
    // Made through the end handler, so no birth starts and the structure cap does not act while
    // the 51 are put up.
    for (int i = 0; i < 51; ++i) {
        spawner_->on_entity_birth_timeout(nullptr, EntityType::STRUCTURE, scene, {50, 50}, effect,
                                          -1, -1);
    }
    std::vector<engine::Handle<game::Entity>> all = spawner_->structures;
    ASSERT_EQ(all.size(), 51u);
    game::EntityBirth* birth =
        spawner_->spawn_entity_birth(EntityType::STRUCTURE, scene, {60, 60}, effect);
    // Read before any step: the kill happens inside the call that starts the birth, not when the
    // new structure comes out.
    EXPECT_EQ(spawner_->structures.size(), 50u);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& s) { return s->dead; }), 1);
    EXPECT_EQ(birth->color, game::EntitySpawner::STRUCTURE_BIRTH_COLOR);
    bring_all();
    EXPECT_EQ(spawner_->structures.size(), 51u);  // the new one may make 51
}

TEST_F(SpawnerTest, AWaveUnitRowWritesItsNumbersBeforeTheEnemyWorksOutItsOwn) {
    // The first zone's plain chaser, as its wave-unit row gives it.
    const int64_t row_id = 10000 + 1 * 10 + 0;
    const game::GameDRWaveUnit* row = get<game::App>().get_wave_unit_config(row_id);
    ASSERT_NE(row, nullptr);
    // Calls spawn_entity directly, with no birth and no list, and passes the row's number last;
    // leaving it out gives the scene's own numbers, as the reuse test below relies on.
    game::Entity* made = spawner_->spawn_entity(kind(1), {300, 300}, false, nullptr, row_id);
    auto* enemy = dynamic_cast<game::Enemy*>(made);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->stats->health, row->health);
    EXPECT_EQ(enemy->stats->speed, row->speed);
    EXPECT_DOUBLE_EQ(enemy->stats->attack_cd, 30.0);  // -1 in the row: the scene's stays
    EXPECT_EQ(enemy->max_stats.health, row->health);  // wave 1
    // The damage worked out from the row must also reach the hitbox, which carries its own copy.
    EXPECT_EQ(enemy->hitbox()->damage, enemy->current_stats.damage);
    EXPECT_EQ(enemy->player_ref.get(), spawner_->player());
    // The offset may go either way, hence the absolute value. The added 1 lets a draw right at the
    // limit pass the strict comparison.
    EXPECT_LT(std::abs(enemy->_speed_rand_value), row->speed_randomization.value() + 1);
}

TEST_F(SpawnerTest, TheRandomEnemyIsNeverTheOneToIgnoreNorABoss) {
    // Null is an ordinary answer here: with no enemies, with bosses alone, or when the one enemy
    // is the one to ignore. Callers have to check for it.
    EXPECT_EQ(spawner_->get_rand_enemy(), nullptr);
    listed(EntityType::BOSS);
    EXPECT_EQ(spawner_->get_rand_enemy(), nullptr);
    game::Unit* first = listed();
    EXPECT_EQ(spawner_->get_rand_enemy(first), nullptr);
    EXPECT_EQ(spawner_->get_rand_enemy(), first);
    game::Unit* second = listed();
    // The pick is random, so one right answer proves little; ten in a row would hardly miss the
    // ignored one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spawner_->get_rand_enemy(first), second);
}

TEST_F(SpawnerTest, ADeathLeavesItsListExceptDuringTheCleanUp) {
    game::Unit* enemy = listed();
    game::Unit* other = listed();
    test_support::SignalSpy<int64_t, int64_t> number(spawner_->enemy_number_updated);
    enemy->die();
    EXPECT_EQ(spawner_->enemies.size(), 1u);
    EXPECT_EQ(number.count(), 1u);
    // Leaves one birth under way and one request waiting, so the clean-up has both to clear.
    spawner_->spawn_entity_birth(EntityType::ENEMY, kind(1), {500, 500});
    spawner_->add_entity_to_spawn(EntityType::ENEMY, kind(1), {500, 500});
    spawner_->clean_up_room();
    EXPECT_TRUE(other->dead);
    EXPECT_TRUE(other->cleaning_up);
    // A death in play takes the enemy off the list and signals the new number; a death with
    // cleaning_up set does neither, so list and signal count stay at 1.
    EXPECT_EQ(spawner_->enemies.size(), 1u);  // left as it was
    EXPECT_EQ(number.count(), 1u);
    EXPECT_TRUE(spawner_->queue_to_spawn.empty());
    // Twice a birth's sixty steps: one that had survived the clean-up would have brought its enemy
    // by now.
    step(120);
    EXPECT_EQ(births_->get_child_count(), 0u);
    EXPECT_EQ(spawner_->enemies.size(), 1u);
}

TEST_F(SpawnerTest, EnemiesWearTheirZonesSkinWhereItHasOne) {
    const game::GameDRGameZone* zone = get<game::ZoneProgress>().get_current_zone_config();
    ASSERT_NE(zone, nullptr);
    game::Entity* made = spawner_->spawn_entity(kind(1), {300, 300});
    ASSERT_NE(made, nullptr);
    auto& pictures = get<game::ResourceManager>();
    // The key is the enemy's number as text, here for kind 1.
    const auto skin = pictures.get_enemy_image(zone->map_enemies, "1");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(made->sprite()->get_texture(), skin);
    // A kind the zone has no skin for keeps its own picture.
    EXPECT_EQ(pictures.get_enemy_image(zone->map_enemies, "no_such_kind"), nullptr);
    EXPECT_EQ(pictures.get_enemy_image("player", "player"), nullptr);
}

// What a fresh enemy and one used again must agree on as they are set up.
struct Begun {
    // These are read straight after spawning, with no step between, so both snapshots show the
    // same moment of an enemy's life.
    bool dead, can_move, hurtbox_off, hitbox_off, body_off, idle_drawn, flames;
    int64_t health, max_health, damage, hitbox_damage, speed;
    double alpha, burning_wait;
    std::string playing;
    // Compares member by member, doubles exactly; a new field joins the comparison by itself.
    bool operator==(const Begun&) const = default;
};

// The values are matched to the fields by position alone. Several neighbours share a type, so a
// swapped pair would compile and compare the wrong things: keep this order and that of Begun the
// same.
Begun begun(game::Enemy& enemy) {
    return {enemy.dead,
            enemy._can_move,
            enemy.hurtbox()->is_disabled(),
            enemy.hitbox()->is_disabled(),
            enemy.collision()->is_disabled(),
            enemy._idle_playback_speed > 0,
            enemy.burning_particles()->is_emitting(),
            enemy.current_stats.health,
            enemy.max_stats.health,
            enemy.current_stats.damage,
            enemy.hitbox()->damage,
            enemy.current_stats.speed,
            enemy.animation_node()->get_modulate().a,
            enemy.burning_timer()->wait_time,
            enemy.animation_player()->current_animation()};
}

TEST_F(SpawnerTest, AFallenEnemyIsTheNextBirthOfItsKindBegunAsANewOne) {
    // The first zone's plain chaser with its row's numbers, and the skitter the hatchers lay.
    const int64_t row_id = 10000 + 1 * 10 + 0;
    for (const int64_t number : {int64_t{1}, int64_t{13}}) {
        SCOPED_TRACE(number);
        const auto scene = kind(number);
        auto* fresh = dynamic_cast<game::Enemy*>(
            spawner_->spawn_entity(scene, {300, 300}, false, nullptr, row_id));
        ASSERT_NE(fresh, nullptr);
        int reached = 0;
        // A listener from the first life. It must not follow the enemy into its next one, which
        // the count at the end checks.
        fresh->died.connect(spawner_, [&reached](game::Entity*) { ++reached; });
        const Begun as_new = begun(*fresh);
        engine::Handle<game::Enemy> old(fresh);
        // Hit, burning, boosted and mirrored, then dead.
        game::BurningData burning(1.0, 2, 3);
        fresh->apply_burning(burning);
        // Each of these calls leaves a mark that a reset has to remove: the boost an outline and a
        // spent can_be_boosted, the look to the left a negative scale, the burning its flames and
        // timer.
        fresh->set_boosted();
        fresh->update_animation({-1, 0});
        fresh->take_damage(1);
        fresh->die();
        step(30);  // the death plays out
        // The handle goes null as if the enemy were freed, though the object lives on outside the
        // tree, held by the spawner. Old references therefore can't reach the next life, while the
        // raw pointer still serves for the comparison below.
        EXPECT_EQ(old.get(), nullptr);
        EXPECT_EQ(fresh->get_parent(), nullptr);
        EXPECT_EQ(spawner_->kept_for_reuse(scene->path()), 1u);

        // A hatchling comes with the scene's own numbers, the row's are gone.
        auto* again =
            dynamic_cast<game::Enemy*>(spawner_->spawn_entity(scene, {400, 400}, false, nullptr));
        // The same address proves reuse rather than a new instance.
        ASSERT_EQ(again, fresh);
        // An untouched instance of the scene to compare base stats with. It never joins the tree,
        // so the test owns it and the unique_ptr frees it.
        auto* made_new = dynamic_cast<game::Enemy*>(scene->instance().release());
        std::unique_ptr<game::Enemy> owned_new(made_new);
        EXPECT_EQ(again->stats->health, made_new->stats->health);
        EXPECT_EQ(again->stats->speed, made_new->stats->speed);
        EXPECT_TRUE(again->can_be_boosted);
        EXPECT_FALSE(again->sprite()->get_material()->has_param("outline_color"));
        EXPECT_GT(again->animation_node()->get_scale().x, 0);
        EXPECT_EQ(again->get_position(), Vector2(400, 400));
        // Taking the enemy out for a birth removes it from the store, so it can't be handed out
        // twice.
        EXPECT_EQ(spawner_->kept_for_reuse(scene->path()), 0u);

        // With the row again it begins as the fresh one did; the old listener is gone.
        again->die();
        step(30);
        again = dynamic_cast<game::Enemy*>(
            spawner_->spawn_entity(scene, {300, 300}, false, nullptr, row_id));
        ASSERT_EQ(again, fresh);
        // The first death has already counted, so the check is that this number does not grow, not
        // that it is zero.
        const int before = reached;
        EXPECT_EQ(begun(*again), as_new);
        again->die();
        EXPECT_EQ(reached, before);
        step(30);
    }
}

TEST_F(SpawnerTest, AKindWithNoResetOfItsOwnAndTheCleanUpsDeadAreFreed) {
    // The booster frees its boost zone as it dies: it is made anew each time.
    const auto booster = kind(7);
    game::Entity* made = spawner_->spawn_entity(booster, {300, 300});
    ASSERT_NE(made, nullptr);
    engine::Handle<game::Entity> gone(made);
    made->die();
    step(30);
    EXPECT_EQ(gone.get(), nullptr);
    // The null handle alone would not tell freed from kept, since a kept enemy's handle is null
    // too; the count of 0 does.
    EXPECT_EQ(spawner_->kept_for_reuse(booster->path()), 0u);

    // Kind 1 is kept after an ordinary death, as the test above shows, so the count of 0 at the
    // end comes from the clean-up and not from the kind.
    game::Unit* chaser = listed();
    engine::Handle<game::Unit> cleaned(chaser);
    spawner_->clean_up_room();
    step(30);
    EXPECT_EQ(cleaned.get(), nullptr);
    EXPECT_EQ(spawner_->kept_for_reuse(kind(1)->path()), 0u);
}

}  // namespace
