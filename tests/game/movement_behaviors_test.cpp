// The movement behaviours: following the player straight, to a spot of its own beside it or at
// a distance of its own; targets around the player, anywhere, or along the arena's edges; the
// player's own from the movement actions, at full speed past the joystick's dead zone; and the
// joystick's wrapper showing and hiding it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/virtual_joystick.h"
#include "engine/render/canvas_layer.h"
#include "game/entities/units/movement_behaviors/follow_behaviors.h"
#include "game/entities/units/movement_behaviors/player_movement_behavior.h"
#include "game/entities/units/movement_behaviors/target_behaviors.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/utils.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// A player and units with the behaviour under test, in an arena of the first zone's size.
class MovementTest : public test_support::GameTest {
protected:
    static constexpr Vector2 ARENA{2048, 2240};

    template <class B>
    B* unit_with(Vector2 at, std::unique_ptr<B> behavior = std::make_unique<B>()) {
        auto unit = std::make_unique<game::Unit>("Unit");
        B* raw = behavior.get();
        unit->set_movement_behavior(std::move(behavior));
        unit->set_position(at);
        game::Unit* placed = arena_->add_child(std::move(unit));
        placed->init({0, 0}, ARENA, player_);
        placed->current_stats.speed = 300;
        return raw;
    }
    static game::Unit& owner(const game::MovementBehavior& b) {
        return *dynamic_cast<game::Unit*>(b._parent);
    }

    engine::Node2D* arena_ = root()->add_child(std::make_unique<engine::Node2D>("Arena"));
    engine::Node2D* player_ = arena_->add_new<engine::Node2D>("PlayerStandIn");
};

TEST_F(MovementTest, FollowingThePlayerAimsStraightAtItAndNeverStops) {
    player_->set_position({1000, 1000});
    auto* follow = unit_with<game::FollowPlayerMovementBehavior>({1000, 1005});
    EXPECT_EQ(follow->get_movement(), (Vector2{0, -5}));
    player_->set_position({400, 1005});
    EXPECT_EQ(follow->get_movement(), (Vector2{-600, 0}));
}

TEST_F(MovementTest, ASpotBesideThePlayerIsKeptAsThePlayerMoves) {
    player_->set_position({1000, 1000});
    auto exact = std::make_unique<game::FollowRandPosAroundPlayerMovementBehavior>();
    exact->range_around_player = 200;
    exact->range_randomization = 0;
    exact->allow_within = false;
    auto* spot = unit_with({500, 500}, std::move(exact));
    EXPECT_NEAR(spot->offset().length(), 200, 1e-9);
    const Vector2 goal = Vector2{1000, 1000} + spot->offset();
    EXPECT_EQ(spot->get_movement(), (goal - Vector2{500, 500}));
    // Within ten of its spot it stands; the spot goes with the player.
    owner(*spot).set_position(goal + Vector2{6, 8});
    EXPECT_EQ(spot->get_movement(), Vector2{});
    player_->set_position({1100, 1000});
    EXPECT_NEAR(spot->get_movement().x, 94, 1e-9);

    auto* within = unit_with<game::FollowRandPosAroundPlayerMovementBehavior>({0, 0});
    EXPECT_LE(std::abs(within->offset().x), 200);
    EXPECT_LE(std::abs(within->offset().y), 200);
}

TEST_F(MovementTest, StayingInRangeBacksOffWhenNearAndComesWhenFar) {
    player_->set_position({1000, 1000});
    auto* keep = unit_with<game::StayInRangeFromPlayerMovementBehavior>({1100, 1000});
    const double d = keep->distance();
    EXPECT_GE(d, 200);
    EXPECT_LE(d, 400);
    EXPECT_GT(keep->get_movement().x, 0);  // nearer than d: away from the player
    owner(*keep).set_position({1000 + d + 150, 1000});
    EXPECT_LT(keep->get_movement().x, 0);  // farther: toward it
    owner(*keep).set_position({1000 + d + 5, 1000});
    EXPECT_EQ(keep->get_movement(), Vector2{});
}

TEST_F(MovementTest, TargetsAroundThePlayerStayInsideTheBounds) {
    player_->set_position({30, 30});  // in a corner: targets are held in the bounds
    auto* around = unit_with<game::TargetRandPosAroundPlayerMovementBehavior>({500, 500});
    const game::Unit& unit = owner(*around);
    for (int i = 0; i < 50; ++i) {
        around->_current_target = {};
        around->get_movement();
        const Vector2 t = around->_current_target;
        EXPECT_TRUE(t.x >= unit._min_pos.x && t.x <= 30 + 400) << t.x;
        EXPECT_TRUE(t.y >= unit._min_pos.y && t.y <= 30 + 400) << t.y;
    }
    // It walks to its target and, on arrival, draws the next without stopping.
    auto* anywhere = unit_with<game::TargetRandPosMovementBehavior>({500, 500});
    const Vector2 first = anywhere->get_movement() + Vector2{500, 500};
    EXPECT_EQ(anywhere->_current_target, first);
    owner(*anywhere).set_position(first + Vector2{3, 4});
    EXPECT_NE(anywhere->get_movement(), Vector2{});
    EXPECT_NE(anywhere->_current_target, first);
}

TEST_F(MovementTest, APatrolFromTheMiddleHeadsForTheTopLeftCornerThenWalksTheEdges) {
    auto* patrol = unit_with<game::PatrolEdgesOfMapMovementBehavior>(ARENA / 2);
    game::Unit& unit = owner(*patrol);
    patrol->get_movement();
    EXPECT_EQ(patrol->_current_target, unit._min_pos);
    const double e = static_cast<double>(patrol->edge());
    const auto edge = static_cast<double>(game::Utils::EDGE_MAP_DIST);
    for (int i = 0; i < 30; ++i) {
        unit.set_position(patrol->_current_target);
        patrol->get_movement();
        const Vector2 t = patrol->_current_target;
        const double from_edge = std::min({t.x - unit._min_pos.x, unit._max_pos.x - t.x,
                                           t.y - unit._min_pos.y, unit._max_pos.y - t.y});
        EXPECT_GE(from_edge, edge - 1e-9);
        EXPECT_LE(from_edge, e + 1e-9);
    }
    // The first hitbox into its unit's hurtbox detects the player, once.
    test_support::SignalSpy<> detected(patrol->detected_player);
    game::Hitbox hitbox;
    unit.hurtbox()->hitbox_entered.emit(&hitbox);
    unit.hurtbox()->hitbox_entered.emit(&hitbox);
    EXPECT_TRUE(patrol->_detected_player);
    EXPECT_EQ(detected.count(), 1u);
}

TEST_F(MovementTest, ThePlayersDirectionIsTheMovementActions) {
    auto* own = unit_with<game::PlayerMovementBehavior>({500, 500});
    engine::Input& input = eng().input();
    input.action_press("ui_right", 0.25);
    input.action_press("ui_up", 0.5);
    EXPECT_EQ(own->get_movement(), (Vector2{0.25, -0.5}));
    input.action_press("ui_left", 0.25);
    EXPECT_EQ(own->get_movement(), (Vector2{0, -0.5}));
    input.release_all();
    EXPECT_EQ(own->get_movement(), Vector2{});
}

// The run scene's joystick wrapper with its joystick, and a player walked by it.
class JoystickTest : public test_support::GameTest {
protected:
    JoystickTest() {
        auto* layer = root()->add_child(std::make_unique<engine::CanvasLayer>("UI", 1));
        control_ = layer->add_new<game::JoystickControl>();
        player_ = root()->add_new<game::Player>();
        player_->set_position({1000, 1000});
        player_->apply_items_effects();
        player_->init({0, 0}, {2048, 2240});
        step();
    }
    void press(Vector2 at) { eng().input().push<engine::TouchEvent>(0, true, at); }
    void drag(Vector2 at) { eng().input().push<engine::DragEvent>(0, at, Vector2{}); }
    void release(Vector2 at) { eng().input().push<engine::TouchEvent>(0, false, at); }
    // How far the player walks in one step.
    double walked() {
        const Vector2 before = player_->get_position();
        step();
        return player_->get_position().distance_to(before);
    }

    game::JoystickControl* control_ = nullptr;
    game::Player* player_ = nullptr;
};

TEST_F(JoystickTest, APushJustPastTheDeadZoneWalksAsFastAsOneToTheRim) {
    engine::VirtualJoystick* stick = control_->joystick();
    const Vector2 at{500, 1500};
    press(at);
    drag(at + Vector2{stick->dead_zone + 2, 0});
    step();
    ASSERT_TRUE(stick->is_held());
    EXPECT_LT(eng().input().get_action_strength("ui_right"), 0.1);
    const double slight = walked();
    drag(at + Vector2{stick->clamp_zone, 0});
    step();
    const double full = walked();
    EXPECT_GT(full, 0);
    EXPECT_NEAR(slight, full, 1e-9);
    EXPECT_NEAR(full, static_cast<double>(player_->current_stats.speed) / 60, 1e-9);
    // Within the dead zone it stands.
    drag(at + Vector2{stick->dead_zone / 2, 0});
    step();
    EXPECT_EQ(walked(), 0);
}

TEST_F(JoystickTest, APressShowsItAnotherChangesNothingTheReleaseHidesIt) {
    engine::VirtualJoystick* stick = control_->joystick();
    EXPECT_FALSE(stick->is_visible());
    press({300, 1200});
    step();
    EXPECT_TRUE(stick->is_visible());
    EXPECT_TRUE(control_->joystick_position_setted);
    // A second finger: the joystick stays with the first.
    eng().input().push<engine::TouchEvent>(1, true, Vector2{800, 400});
    drag({300 + stick->clamp_zone, 1200});
    step();
    EXPECT_GT(eng().input().get_action_strength("ui_right"), 0.9);
    release({300, 1200});
    step();
    EXPECT_FALSE(stick->is_visible());
    EXPECT_FALSE(control_->joystick_position_setted);
}

TEST_F(JoystickTest, WhileDisabledItIgnoresPressesAndPressesNoActions) {
    control_->set_joystick_disabled(true);
    press({300, 1200});
    drag({450, 1200});
    step();
    EXPECT_FALSE(control_->joystick()->is_visible());
    EXPECT_DOUBLE_EQ(eng().input().get_action_strength("ui_right"), 0);
    release({450, 1200});
    control_->set_joystick_disabled(false);
    step();
    press({300, 1200});
    drag({450, 1200});
    step();
    EXPECT_TRUE(control_->joystick()->is_visible());
    EXPECT_GT(eng().input().get_action_strength("ui_right"), 0.9);
    // Hidden at once, the finger still down: its actions let go.
    control_->force_hide();
    EXPECT_FALSE(control_->joystick()->is_visible());
    EXPECT_DOUBLE_EQ(eng().input().get_action_strength("ui_right"), 0);
}

}  // namespace
