// The vibration service: its presets, one vibration at a time with the requests meanwhile
// dropped, the player's hits, the pause, and the player's setting. Off a phone the engine logs
// each vibration ("vibrate 50 ms"), which is what these tests read.
#include "game/singletons/vibrate_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/singletons/data/progress_data.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace {

using game::VibrateManager;

// The vibrations the engine was asked for, as its log lines tell them.
std::vector<std::string> vibrations(engine::Engine& eng) {
    std::vector<std::string> out;
    for (const auto& line : eng.log().lines())
        if (line.logger == "vibration") out.push_back(line.text);
    return out;
}

class VibrateTest : public test_support::EngineTest {
protected:
    VibrateManager& vibrate() {
        if (!service_) service_ = tree().add_service(std::make_unique<VibrateManager>());
        return *service_;
    }
    void hit() { vibrate()._on_player_took_damage(nullptr, 3, {1, 0}, 2.0, false, false, 1.0, 0); }
    std::vector<std::string> asked() { return vibrations(eng()); }

    VibrateManager* service_ = nullptr;
};

TEST_F(VibrateTest, EachPresetVibratesForItsOwnTime) {
    struct Case {
        const char* what;
        std::function<void(VibrateManager&)> call;
        const char* line;  // empty: no vibration
    };
    const Case cases[] = {
        {"default", [](VibrateManager& v) { v.vibrate(); }, "vibrate 100 ms"},
        {"short", [](VibrateManager& v) { v.vibrate_short(); }, "vibrate 50 ms"},
        {"medium", [](VibrateManager& v) { v.vibrate_medium(); }, "vibrate 250 ms"},
        {"long", [](VibrateManager& v) { v.vibrate_long(); }, "vibrate 500 ms"},
        {"very long", [](VibrateManager& v) { v.vibrate_very_long(); }, "vibrate 1000 ms"},
        {"no time", [](VibrateManager& v) { v.vibrate(0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng().log().clear_lines();
        c.call(vibrate());
        const std::vector<std::string> expected =
            *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        EXPECT_EQ(asked(), expected);
        step(61);  // over before the next
        EXPECT_FALSE(vibrate().vibrateing);
    }
}

TEST_F(VibrateTest, AHitDuringAVibrationIsDroppedNotQueued) {
    hit();
    EXPECT_TRUE(vibrate().vibrateing);
    step(2);  // 33 ms: the first is still under way
    hit();
    vibrate().vibrate_long();
    EXPECT_EQ(asked(), std::vector<std::string>{"vibrate 50 ms"});
    step(2);  // 67 ms: it is over
    EXPECT_FALSE(vibrate().vibrateing);
    hit();
    EXPECT_EQ(asked(), (std::vector<std::string>{"vibrate 50 ms", "vibrate 50 ms"}));
    step(10);
    EXPECT_EQ(asked().size(), 2u);  // nothing was kept for later
}

TEST_F(VibrateTest, EnemiesHitsDoNotVibrate) {
    vibrate()._on_unit_took_damage(nullptr, 30, {0, 1}, 5.0, true, false, 1.0, 1);
    EXPECT_TRUE(asked().empty());
    EXPECT_FALSE(vibrate().vibrateing);
}

TEST_F(VibrateTest, AVibrationEndsWhileTheTreeIsPaused) {
    tree().set_pause(true);
    vibrate().vibrate_short();
    step(4);
    vibrate().vibrate_short();
    EXPECT_EQ(asked().size(), 2u);
}

class VibrateSettingTest : public test_support::GameTest {};

TEST_F(VibrateSettingTest, VibratesOnlyWhileThePlayersSettingIsOn) {
    auto& service = get<VibrateManager>();
    get<game::ProgressData>().settings.set("vibrate", false);
    service.vibrate_very_long();
    EXPECT_TRUE(vibrations(eng()).empty());
    EXPECT_FALSE(service.vibrateing);
    get<game::ProgressData>().settings.set("vibrate", true);
    service.vibrate_short();
    EXPECT_EQ(vibrations(eng()), std::vector<std::string>{"vibrate 50 ms"});
}

}  // namespace
