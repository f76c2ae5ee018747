/*
 * Plays small hand-made animations on an AnimationPlayer and checks their effect on the fixture:
 * value tracks write scale, method tracks add to calls or act on the tree. Time moves through
 * step, at 60 steps a second, so the expected values follow from the step counts. The player is
 * made at the first call of player() and belongs to the root node.
 */
#include "engine/core/animation_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using engine::Animation;
using engine::AnimationPlayer;

class AnimationPlayerTest : public test_support::EngineTest {
protected:
    AnimationPlayer* player() {
        if (!player_) player_ = root()->add_new<AnimationPlayer>();
        return player_;
    }
    // An "attack": scale goes up and back, with calls to start_shoot and shoot on the way.
    std::shared_ptr<Animation> shoot_animation() {
        auto a = std::make_shared<Animation>();
        a->length = 0.5;
        a->add_value_track<double>("Sprite:scale", [this](const double& v) { scale = v; },
                                   {{0.0, 1.0}, {0.25, 2.0}, {0.5, 1.0}});
        // The last key sits exactly at the length of 0.5 s, so a player that stopped just short of
        // its end would miss it.
        a->add_method_track({{0.0, [this] { calls.push_back("start_shoot"); }},
                             {0.2, [this] { calls.push_back("shoot"); }},
                             {0.5, [this] { calls.push_back("end"); }}});
        return a;
    }
    AnimationPlayer* player_ = nullptr;
    double scale = 0;
    std::vector<std::string> calls;
};

TEST_F(AnimationPlayerTest, PlaysValueAndMethodTracksAndSaysWhenFinished) {
    player()->add_animation("shoot", shoot_animation());
    test_support::SignalSpy finished(player()->animation_finished);
    player()->play("shoot");
    EXPECT_EQ(player()->current_animation(), "shoot");
    // play applies the value at time 0 at once; no step has run yet.
    EXPECT_DOUBLE_EQ(scale, 1.0);
    step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start_shoot"}));
    step(8);  // 0.15 s
    // Nine steps are 0.15 s, which is 0.6 of the way from 1.0 at 0 s to 2.0 at 0.25 s.
    EXPECT_NEAR(scale, 1.6, 1e-9);
    step(4);  // past 0.2 s
    EXPECT_EQ(calls, (std::vector<std::string>{"start_shoot", "shoot"}));
    step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"start_shoot", "shoot", "end"}));
    EXPECT_EQ(finished.emissions(), (std::vector<std::string>{"shoot"}));
    EXPECT_FALSE(player()->is_playing());
    EXPECT_EQ(player()->current_animation(), "");
    EXPECT_DOUBLE_EQ(scale, 1.0);
}

TEST_F(AnimationPlayerTest, LoopingCallsEveryKeyOncePerLoop) {
    auto a = shoot_animation();
    a->loop = true;
    player()->add_animation("idle", a);
    player()->play("idle");
    step(60);  // two loops of half a second
    int shoots = 0;
    for (auto& c : calls) shoots += c == "shoot";
    // One second passes the shoot key at 0.2 s and again at 0.7 s.
    EXPECT_EQ(shoots, 2);
    EXPECT_TRUE(player()->is_playing());
}

TEST_F(AnimationPlayerTest, PlaybackSpeedAndStop) {
    player()->add_animation("shoot", shoot_animation());
    player()->playback_speed = 2.0;
    player()->play("shoot");
    step(8);  // 0.2667 s of animation
    // At double speed eight steps have passed the keys at 0 and 0.2 s but not the one at 0.5 s.
    EXPECT_EQ(calls.size(), 2u);
    player()->stop();
    EXPECT_FALSE(player()->is_playing());
    EXPECT_EQ(player()->current_animation_position(), 0.0);
    // Without the stop these steps would cover a further second of animation and reach the end
    // key.
    step(30);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationPlayerTest, AMethodKeyMayFreeThePlayer) {
    auto a = std::make_shared<Animation>();
    a->length = 0.1;
    // The player is destroyed while it is running this very callback. The local pointer to the
    // animation keeps the callback itself alive meanwhile.
    a->add_method_track({{0.05, [this] { root()->remove_child(player_).reset(); }}});
    player()->add_animation("die", a);
    player()->play("die");
    step(10);
    EXPECT_EQ(root()->get_child_count(), 0u);
}

TEST_F(AnimationPlayerTest, BlendMixesTracksOfTheSameKey) {
    auto low = std::make_shared<Animation>();
    low->loop = true;
    // Both animations name their track "v", the key by which the blend pairs them; a single key
    // frame makes each value constant.
    low->add_value_track<double>("v", [this](const double& v) { scale = v; }, {{0.0, 0.0}});
    auto high = std::make_shared<Animation>();
    high->loop = true;
    high->add_value_track<double>("v", [this](const double& v) { scale = v; }, {{0.0, 10.0}});
    player()->add_animation("low", low);
    player()->add_animation("high", high);
    player()->play("low");
    step(2);
    player()->play("high", 0.5);
    step(15);  // half way through the blend
    // 15 steps are 0.25 s of the 0.5 s blend, so both weigh half: 0 x 0.5 + 10 x 0.5 = 5.
    EXPECT_NEAR(scale, 5.0, 1e-6);
    step(20);
    EXPECT_DOUBLE_EQ(scale, 10.0);
}
