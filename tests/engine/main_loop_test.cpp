// The headless main loop ends by itself and says so: how many frames it runs, how to stop it
// sooner, and how far it has come.
#include "engine/platform/main_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

struct HeadlessRun {
    uint64_t frames_run = 0;
    std::vector<std::string> lines;
};

// A headless run of a fresh engine: the frames it stepped and the lines it printed.
HeadlessRun run_headless(std::optional<uint64_t> frames) {
    test_support::TempDir user;
    EngineOptions o;
    o.user_dir = user.path();
    o.quiet = true;
    Engine eng(o);
    eng.log().set_capture(true);
    RunOptions options;
    options.headless = true;
    options.frames = frames;
    EXPECT_EQ(run_main_loop(eng, options), 0);
    HeadlessRun run{eng.tree().physics_frame_count(), {}};
    for (const auto& line : eng.log().lines()) run.lines.push_back(line.text);
    return run;
}

TEST(MainLoop, WithoutAFrameCountTheHeadlessRunStopsAfterTheDefaultSayingHowToStopIt) {
    const HeadlessRun run = run_headless(std::nullopt);
    EXPECT_EQ(run.frames_run, RunOptions{}.headless_frames);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.front(), "Running 600 frames without a window; Ctrl+C stops it sooner.");
    EXPECT_EQ(run.lines.back(), "frames: 600");
}

TEST(MainLoop, UntilQuitTheHeadlessRunGoesOnPastTheDefaultUntilTheTreeQuits) {
    test_support::TempDir user;
    EngineOptions o;
    o.user_dir = user.path();
    o.quiet = true;
    Engine eng(o);
    eng.log().set_capture(true);
    const uint64_t quit_at = RunOptions{}.headless_frames * 3;
    ScopedConnection on_frame = eng.tree().physics_frame.connect(nullptr, [&eng, quit_at] {
        if (eng.tree().physics_frame_count() == quit_at) eng.tree().quit(3);
    });
    RunOptions options;
    options.headless = true;
    options.until_quit = true;
    EXPECT_EQ(run_main_loop(eng, options), 3);
    const uint64_t frames = eng.tree().physics_frame_count();
    EXPECT_GE(frames, quit_at);
    EXPECT_LE(frames, quit_at + 1);
    std::vector<std::string> lines;
    for (const auto& line : eng.log().lines()) lines.push_back(line.text);
    ASSERT_EQ(lines.size(), 2u);  // no progress lines: there is no end to measure them by
    EXPECT_EQ(lines.front(), "Running without a window until the game ends; Ctrl+C stops it.");
    EXPECT_EQ(lines.back(), "frames: " + std::to_string(frames));
}

TEST(MainLoop, ProgressComesEveryTenthOfTheRunButNoMoreThanOnceAGameSecond) {
    struct Case {
        uint64_t frames = 0;
        std::vector<std::string> progress;
    } cases[] = {
        {0, {}},
        {60, {}},  // the last frame is no progress: the run is over
        {61, {"frame 60 of 61"}},
        {200, {"frame 60 of 200", "frame 120 of 200", "frame 180 of 200"}},
        {1000,
         {"frame 100 of 1000", "frame 200 of 1000", "frame 300 of 1000", "frame 400 of 1000",
          "frame 500 of 1000", "frame 600 of 1000", "frame 700 of 1000", "frame 800 of 1000",
          "frame 900 of 1000"}},
    };
    for (const Case& c : cases) {
        const HeadlessRun run = run_headless(c.frames);
        EXPECT_EQ(run.frames_run, c.frames);
        std::vector<std::string> progress;
        for (const std::string& line : run.lines) {
            if (line.rfind("frame ", 0) == 0) progress.push_back(line);
        }
        EXPECT_EQ(progress, c.progress) << c.frames << " frames";
    }
}

}  // namespace
