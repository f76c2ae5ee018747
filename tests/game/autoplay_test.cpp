// The pilot's own parts: the way it walks among dangers, pickups and the arena's edges, the
// finger that taps only what a player could tap, and the lines it tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "game/autoplay/finger.h"
#include "game/autoplay/run_report.h"
#include "game/autoplay/steering.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::Steering;

// An arena of 2000 by 2000 with the player in its middle unless a case moves it.
Steering::Surroundings around(engine::Vector2 player = {1000, 1000}) {
    Steering::Surroundings s;
    s.player = player;
    s.arena_min = {0, 0};
    s.arena_max = {2000, 2000};
    return s;
}

struct WayCase {
    const char* name;
    Steering::Surroundings around;
    engine::Vector2 expected;  // the way's sign on each axis: -1, 0 or 1
};

int sign(double v) { return v > 1e-9 ? 1 : (v < -1e-9 ? -1 : 0); }

TEST(PilotSteering, FleesTheNearestDangersGoesForPickupsAndKeepsInsideTheArena) {
    std::vector<WayCase> cases;
    cases.push_back({"nothing near: it stands", around(), {0, 0}});
    {
        auto a = around();
        a.bodies = {{1100, 1000}};
        cases.push_back({"an enemy on the right: to the left", a, {-1, 0}});
    }
    {
        auto a = around();
        a.bodies = {{1000 + Steering::DANGER_RADIUS + 1, 1000}};
        cases.push_back({"an enemy out of reach: it stands", a, {0, 0}});
    }
    {
        auto a = around();
        a.pickups = {{1000, 1500}, {1000, 700}};
        cases.push_back({"two pickups: the nearer, above", a, {0, -1}});
    }
    {
        // A body below and a shot as near above: the shot counts more.
        auto a = around();
        a.bodies = {{1000, 1200}};
        a.shots = {{1000, 800}};
        cases.push_back({"a shot outweighs a body", a, {0, 1}});
    }
    {
        // A danger pushes a pickup's pull aside.
        auto a = around();
        a.bodies = {{1000, 950}};
        a.pickups = {{1000, 900}};
        cases.push_back({"a pickup behind an enemy waits", a, {0, 1}});
    }
    {
        auto a = around({30, 1000});
        cases.push_back({"at the left edge: back in", a, {1, 0}});
    }
    {
        // Cornered top right with an enemy coming from the middle: the edges hold it in.
        auto a = around({1980, 20});
        a.bodies = {{1900, 100}};
        cases.push_back({"cornered: the edges win", a, {-1, 1}});
    }
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 way = Steering::way(c.around);
        EXPECT_EQ(sign(way.x), static_cast<int>(c.expected.x));
        EXPECT_EQ(sign(way.y), static_cast<int>(c.expected.y));
        if (c.expected.x != 0 || c.expected.y != 0) {
            EXPECT_NEAR(way.length(), 1.0, 1e-9);
        }
    }
}

TEST(PilotReport, TellsEachWaveAndTheRunsEndInOneLine) {
    EXPECT_EQ(game::RunReport::wave_line(3, 41, 4, 57, 18, 24),
              "wave 3: gold 41, level 4, kills 57, health 18/24");
    // A dead player's health reads 0, not what the last hit took it below.
    EXPECT_EQ(game::RunReport::wave_line(7, 0, 2, 9, -5, 20),
              "wave 7: gold 0, level 2, kills 9, health 0/20");
    EXPECT_EQ(game::RunReport::end_line(true, 20), "run won at wave 20");
    EXPECT_EQ(game::RunReport::end_line(false, 7), "run lost at wave 7");
    EXPECT_EQ(game::RunReport::held_line({"character_a", "item_b", "item_b"}, {"weapon_c"}),
              "held: items character_a item_b item_b, weapons weapon_c");
    EXPECT_EQ(game::RunReport::held_line({}, {}), "held: items, weapons");
}

// A button in the middle of the screen and, on demand, a cover over it.
class PilotFinger : public test_support::EngineTest {
protected:
    PilotFinger() {
        button_ = root()->add_new<engine::Button>("Ok", "OK");
        button_->set_position({400, 800});
        button_->set_size({280, 120});
        step();
    }
    engine::Button* button_ = nullptr;
};

TEST_F(PilotFinger, TapsAShowingButtonOnceThroughTheScreensInput) {
    game::Finger finger(eng());
    test_support::SignalSpy<> pressed(button_->pressed);
    ASSERT_EQ(finger.why_not(*button_), "");
    ASSERT_TRUE(finger.tap(*button_));
    // Down on one frame, up on the next: a second tap waits for the lift.
    EXPECT_FALSE(finger.tap(*button_));
    step();
    EXPECT_EQ(pressed.count(), 0u);
    finger.lift();
    step();
    EXPECT_EQ(pressed.count(), 1u);
}

TEST_F(PilotFinger, TapsNothingThatAPlayerCouldNotTap) {
    game::Finger finger(eng());
    test_support::SignalSpy<> pressed(button_->pressed);
    struct Case {
        const char* name;
        std::function<void()> hide;
        std::function<void()> show;
        const char* why;
    };
    engine::ColorRect* cover = nullptr;
    const std::vector<Case> cases = {
        {"hidden", [&] { button_->set_visible(false); }, [&] { button_->set_visible(true); },
         "it does not show"},
        {"disabled", [&] { button_->set_disabled(true); }, [&] { button_->set_disabled(false); },
         "it is disabled"},
        {"paused under it", [&] { tree().set_pause(true); }, [&] { tree().set_pause(false); },
         "the game is paused under it"},
        {"covered",
         [&] {
             cover = root()->add_new<engine::ColorRect>("Cover", engine::Color(0, 0, 0, 0.5));
             cover->set_position({0, 0});
             cover->set_size({1080, 1920});
         },
         [&] { cover->queue_free(); }, "\"Cover\" lies over it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide();
        step();
        EXPECT_EQ(finger.why_not(*button_), c.why);
        EXPECT_FALSE(finger.tap(*button_));
        c.show();
        step();
    }
    EXPECT_EQ(pressed.count(), 0u);
    EXPECT_EQ(finger.why_not(*button_), "");
}

}  // namespace
