// The pickups lying in the arena: their slide out, the ten-frame rest, the flight to whatever
// attracts them with a growing speed, who collects them and in what order, a target that goes
// mid-flight, the collectors of a wave's end, and what a consumable plays when it is picked up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/items/pickups/gold_bag.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/singletons/item_service.h"
#include "game/singletons/sound_manager.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::Consumable;
using game::Gold;
using game::GoldCoin;
using game::Item;

constexpr uint32_t bit(int b) { return 1u << b; }

// Stands in for the player: a wide attract area that sends every pickup it sees flying to it,
// and a small pickup area that collects what touches it. It knows nothing of pickups but their
// base class.
class TestTarget : public engine::Area2D {
public:
    static constexpr double ATTRACT_RADIUS = 150;
    static constexpr double PICKUP_RADIUS = 20;

    TestTarget() : engine::Area2D("Target") {
        add_new<engine::CollisionShape2D>(engine::Shape2D::circle(ATTRACT_RADIUS));
        set_collision_layer(0);
        set_collision_mask(bit(Item::MATERIAL_LAYER_BIT) | bit(Item::CONSUMABLE_LAYER_BIT));
        area_entered.connect(this, [this](engine::Area2D* a) {
            if (auto* item = dynamic_cast<Item*>(a)) item->attract_to(this);
        });
        auto* pickup_area = add_new<engine::Area2D>("PickupArea");
        pickup_area->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(PICKUP_RADIUS));
        pickup_area->set_collision_layer(0);
        pickup_area->set_collision_mask(get_collision_mask());
        pickup_area->area_entered.connect(this, [](engine::Area2D* a) {
            if (auto* item = dynamic_cast<Item*>(a)) item->pickup();
        });
    }
};

class PickupTest : public test_support::GameTest {
protected:
    // A pickup dropped at `at` that slides to `to`, collected names recorded in order.
    template <class T = Gold>
    T* drop(const std::string& name, engine::Vector2 at, engine::Vector2 to) {
        auto* item = root()->add_child(std::make_unique<T>());
        item->set_name(name);
        item->set_global_position(at);
        item->push_back_destination = to;
        item->picked_up.connect(root(), [this](Item* i) {
            collected.push_back(i->get_name());
            collected_at.push_back(i->get_global_position());
        });
        return item;
    }
    TestTarget* target(engine::Vector2 at) {
        auto* t = root()->add_child(std::make_unique<TestTarget>());
        t->set_global_position(at);
        return t;
    }
    std::vector<std::string> collected;
    std::vector<engine::Vector2> collected_at;
};

TEST_F(PickupTest, ASlideCoversATwelfthOfTheWayAStepAndStopsWithinTwentyUnits) {
    struct Case {
        engine::Vector2 at, to;
        int slide_steps = 0;  // steps spent sliding before the rest begins
    };
    const Case cases[] = {
        {{0, 0}, {120, 0}, 21},  // 120 * (11/12)^n <= 20 from n = 21 on
        {{500, 500}, {500, 440}, 13},
        {{0, 0}, {15, 0}, 0},  // close enough already: it rests at once
        {{7, 7}, {7, 7}, 0},
    };
    for (const Case& c : cases) {
        auto* item = drop("Gold", c.at, c.to);
        const double first_way = c.at.distance_to(c.to);
        int sliding = 0;
        while (item->push_back && item->get_global_position().distance_to(c.to) > 20) {
            step();
            ++sliding;
            if (sliding == 1) {
                EXPECT_NEAR(item->get_global_position().distance_to(c.to), first_way * 11 / 12,
                            1e-6);
            }
            EXPECT_FALSE(item->is_monitorable()) << "nothing may see it while it slides";
        }
        EXPECT_EQ(sliding, c.slide_steps) << c.to.x << "," << c.to.y;
        step();
        EXPECT_TRUE(item->is_monitorable());
        EXPECT_FALSE(item->push_back);
        item->queue_free();
        step();
    }
}

TEST_F(PickupTest, AnAttractedPickupRestsTenFramesAfterItsSlideThenFlies) {
    auto* far_away = root()->add_child(std::make_unique<engine::Node2D>("Far"));
    far_away->set_global_position({1000, 0});
    auto* item = drop("Gold", {0, 0}, {10, 0});  // no slide to speak of
    item->attract_to(far_away);  // attracted from the start, as an instant attraction is
    const engine::Vector2 rest_at = item->get_global_position();
    step(10);
    EXPECT_EQ(item->get_global_position(), rest_at) << "the ten rest frames hold it still";
    EXPECT_LE(item->idle_time_after_pushed_back, 0);
    step();
    EXPECT_NEAR(item->get_global_position().x, 500.0 / 60, 1e-9);  // its first flying step
}

TEST_F(PickupTest, AFlyingPickupGainsTwentyEveryStepAndNeverOvershootsItsTarget) {
    auto* goal = root()->add_child(std::make_unique<engine::Node2D>("Goal"));
    goal->set_global_position({3000, 0});
    auto* item = drop("Gold", {0, 0}, {0, 0});
    item->attract_to(goal);
    step(10);  // the rest
    double travelled = 0;
    for (int i = 0; i < 30; ++i) {
        const double before = item->get_global_position().x;
        step();
        travelled = item->get_global_position().x - before;
        EXPECT_NEAR(travelled, (500.0 + 20 * i) / 60, 1e-9);
    }
    EXPECT_DOUBLE_EQ(item->_current_speed, 1100);  // after 30 steps, 1100 units a second
    goal->set_global_position(item->get_global_position() + engine::Vector2{5, 0});
    step();
    EXPECT_EQ(item->get_global_position(), goal->get_global_position());
    step();
    EXPECT_EQ(item->get_global_position(), goal->get_global_position()) << "it stays on it";
}

TEST_F(PickupTest, WithNothingToAttractItARestedPickupStaysWhereItIsUntilAttracted) {
    auto* item = drop("Gold", {0, 0}, {100, 0});
    step(300);
    const engine::Vector2 at = item->get_global_position();
    EXPECT_LE(at.distance_to({100, 0}), 20);
    step(120);
    EXPECT_EQ(item->get_global_position(), at);
    EXPECT_TRUE(collected.empty());
    EXPECT_FALSE(item->is_physics_processing()) << "a pickup with nothing to do is not stepped";

    // Attracted later, it flies from its first step on.
    auto* goal = root()->add_child(std::make_unique<engine::Node2D>("Goal"));
    goal->set_global_position(at + engine::Vector2{1000, 0});
    item->attract_to(goal);
    step();
    EXPECT_NEAR(item->get_global_position().x, at.x + 500.0 / 60, 1e-9);
}

TEST_F(PickupTest, TheTargetSeesOnlyRestedPickupsAndCollectsTheNearestFirst) {
    target({0, 0});
    // Near and far rest inside its attract area; the third slides in from outside it.
    drop("Far", {130, 0}, {130, 0});
    drop("Near", {0, 60}, {0, 60});
    drop("Sliding", {-600, 0}, {-100, 0});
    // This one slides right over the target and comes to rest beyond its reach.
    drop("Passing", {-40, 0}, {400, 0});
    step();
    EXPECT_TRUE(collected.empty()) << "nothing is taken on the frame it rests";
    step(120);
    EXPECT_EQ(collected, (std::vector<std::string>{"Near", "Far", "Sliding"}));
}

TEST_F(PickupTest, APickupIsCollectedOnceAndEveryListenerSeesItBeforeItGoes) {
    auto* item = drop("Gold", {0, 0}, {0, 0});
    item->value = 3;
    std::vector<int64_t> seen;
    for (int i = 0; i < 2; ++i) {
        item->picked_up.connect(
            root(), [&seen](Item* got) { seen.push_back(static_cast<Gold*>(got)->value); });
    }
    const engine::Handle<Item> held(item);
    item->pickup();
    item->pickup();  // a second collecting area in the same step
    EXPECT_EQ(seen, (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_NE(held.get(), nullptr) << "freed only at the end of the frame";
    step();
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(PickupTest, APickupWhoseTargetIsFreedMidFlightStopsAndCanBeSentElsewhereAtItsSpeed) {
    auto* first = root()->add_child(std::make_unique<engine::Node2D>("First"));
    first->set_global_position({2000, 0});
    auto* item = drop("Gold", {0, 0}, {0, 0});
    item->attract_to(first);
    step(20);  // ten resting, ten flying
    first->queue_free();
    step();  // the target goes at the end of this step
    const double speed = item->_current_speed;
    const engine::Vector2 stopped = item->get_global_position();
    step(30);
    EXPECT_EQ(item->get_global_position(), stopped);
    EXPECT_DOUBLE_EQ(item->_current_speed, speed) << "a stopped pickup gains nothing";

    auto* second = target({stopped.x - 400, 0});
    item->attract_to(second);
    step();
    EXPECT_NEAR(stopped.x - item->get_global_position().x, speed / 60, 1e-9)
        << "a new target keeps the speed it had";
    step(30);
    EXPECT_EQ(collected, std::vector<std::string>{"Gold"});
}

TEST_F(PickupTest, AtAWavesEndTheCollectorsGatherLeftoversThePlayerNoLongerSees) {
    auto* player = target({0, 0});
    auto* gold_bag = root()->add_child(std::make_unique<game::GoldBag>());
    gold_bag->set_global_position({0, -900});
    auto* coin_bag = root()->add_child(std::make_unique<game::GoldCoinBag>());
    coin_bag->set_global_position({400, -900});

    // Lying beyond the player's reach when the wave ends.
    auto* gold = drop("Gold", {0, 600}, {0, 600});
    auto* coin = drop<GoldCoin>("Coin", {-600, 600}, {-600, 600});
    step(12);
    EXPECT_TRUE(collected.empty()) << "the collectors look only at the leftover layer";
    // The run scene's clean-up: the player stops seeing materials, the leftovers move to their
    // layer and fly to their collectors, the gold straight over the player.
    player->set_collision_mask_bit(Item::MATERIAL_LAYER_BIT, false);
    gold->set_collision_layer(bit(Item::LEFTOVER_LAYER_BIT));
    coin->set_collision_layer(bit(Item::LEFTOVER_LAYER_BIT));
    gold->attract_to(gold_bag);
    coin->attract_to(coin_bag);
    step(120);
    ASSERT_EQ(collected, (std::vector<std::string>{"Gold", "Coin"}));
    const double reach = Item::RADIUS + game::GoldBag::RADIUS;
    EXPECT_LT(collected_at[0].distance_to(gold_bag->get_global_position()), reach);
    EXPECT_LT(collected_at[1].distance_to(coin_bag->get_global_position()), reach);
}

TEST_F(PickupTest, ACollectorIgnoresPickupsOnTheirOrdinaryLayers) {
    auto* bag = root()->add_child(std::make_unique<game::GoldBag>());
    bag->set_global_position({0, 0});
    drop("Gold", {0, 0}, {0, 0});
    drop<Consumable>("Box", {0, 0}, {0, 0});
    step(30);
    EXPECT_TRUE(collected.empty());
}

TEST_F(PickupTest, AConsumablePlaysOneOfItsSoundsAndWithoutItsDataPaysNothing) {
    auto& sounds = get<game::SoundManager>();
    auto* box = drop<Consumable>("Box", {0, 0}, {0, 0});
    box->consumable_data = get<game::ItemService>().item_box;
    box->sound_player = &sounds;
    ASSERT_NE(box->consumable_data, nullptr);
    ASSERT_FALSE(box->consumable_data->pickup_sounds.empty());
    const size_t waiting = sounds.sounds_to_play.size();
    box->pickup();
    EXPECT_EQ(collected, std::vector<std::string>{"Box"});
    EXPECT_EQ(sounds.sounds_to_play.size(), waiting + 1);

    auto* empty = drop<Consumable>("Empty", {0, 0}, {0, 0});
    const engine::Handle<Item> held(empty);
    empty->pickup();
    EXPECT_EQ(collected.size(), 1u) << "a consumable without data is not announced";
    EXPECT_TRUE(eng().log().captured("a consumable without its data"));
    step();
    EXPECT_EQ(held.get(), nullptr) << "but it does not lie there forever";
}

TEST_F(PickupTest, EveryShippedConsumableHasAPictureAndASoundThatLoad) {
    const auto& catalogue = get<game::ItemService>();
    std::vector<std::shared_ptr<game::ConsumableData>> all = catalogue.consumables;
    all.push_back(catalogue.item_box);
    all.push_back(catalogue.diamond_box);
    for (const auto& data : all) {
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(eng().resources().exists(data->icon)) << data->my_id;
        ASSERT_FALSE(data->pickup_sounds.empty()) << data->my_id;
        for (const std::string& path : data->pickup_sounds)
            EXPECT_NE(eng().resources().load_as<engine::AudioStream>(path), nullptr) << path;
    }
}

TEST_F(PickupTest, ThePickupScenesAreRegisteredAtTheirPaths) {
    struct Case {
        std::string_view path;
        std::function<bool(engine::Node*)> is_right;
    };
    const Case cases[] = {
        {game::GOLD_SCENE, [](engine::Node* n) { return dynamic_cast<Gold*>(n) != nullptr; }},
        {game::GOLD_COIN_SCENE,
         [](engine::Node* n) { return dynamic_cast<GoldCoin*>(n) != nullptr; }},
        {game::CONSUMABLE_SCENE,
         [](engine::Node* n) { return dynamic_cast<Consumable*>(n) != nullptr; }},
        {game::GOLD_BAG_SCENE,
         [](engine::Node* n) {
             return dynamic_cast<game::GoldBag*>(n) && !dynamic_cast<game::GoldCoinBag*>(n);
         }},
        {game::GOLD_COIN_BAG_SCENE,
         [](engine::Node* n) { return dynamic_cast<game::GoldCoinBag*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<engine::Node> node = eng().scenes().instance(c.path);
        EXPECT_TRUE(node && c.is_right(node.get())) << c.path;
    }
}

}  // namespace
