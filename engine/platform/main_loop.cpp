/*
 * Runs the engine from start to exit code, choosing once at the start between a window and a
 * headless run. Both loops share the stop test in `done` and apply the scripted presses for the
 * current physics frame before stepping. The headless loop takes fixed steps without waiting; the
 * windowed one polls events, steps by measured time, renders and lets the pacer wait. The
 * screenshot comes after the loop and before the window closes.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/io/log.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/vibration.h"
#include "engine/render/display.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Headless runs go by far faster than real time: a tenth of the run, but no less than a second
// of game time, between progress lines.
uint64_t progress_interval(uint64_t frames) {
    // At 60 physics frames a second, a run of 6000 frames reports every 600, and one of 300 every
    // 60 rather than every 30.
    return std::max<uint64_t>(frames / 10,
                              static_cast<uint64_t>(std::llround(1.0 / SceneTree::PHYSICS_DELTA)));
}

// How many times a second the window's display refreshes; 0 when it does not say.
int refresh_rate(const Window& window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window.sdl_window(), &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace

int run_main_loop(LoopedEngine& eng, const RunOptions& options,
                  const volatile std::sig_atomic_t* interrupted) {
    SceneTree& tree = eng.tree();
    ScriptedInput script;
    for (const ScriptedPress& p : options.presses) script.add(p);
    std::optional<uint64_t> frames = options.frames;
    // Only a run asked to be headless gets this single frame; one that falls back because no
    // window opened uses `headless_frames` below.
    if (!frames && !options.screenshot.empty() && options.headless && !options.until_quit)
        frames = 1;

    const bool windowed = !options.headless &&
                          eng.display().open_window(options.title, options.width, options.height);
    if (windowed) eng.audio().open_device();
    eng.vibration().set_log_calls(!windowed);

    // Captures by reference, so a frame limit filled in further down still stops the loop.
    auto done = [&] {
        return (interrupted && *interrupted) || tree.quit_requested() ||
               (frames && tree.physics_frame_count() >= *frames);
    };

    if (!windowed) {
        if (!frames && !options.until_quit) frames = options.headless_frames;
        if (frames) {
            eng.log().print("Running " + std::to_string(*frames) +
                            (*frames == 1 ? " frame" : " frames") +
                            " without a window; Ctrl+C stops it sooner.");
        } else {
            eng.log().print("Running without a window until the game ends; Ctrl+C stops it.");
        }
        const uint64_t every = frames ? progress_interval(*frames) : 0;
        while (!done()) {
            script.apply(eng.input(), tree.physics_frame_count());
            eng.step_fixed();
            const uint64_t frame = tree.physics_frame_count();
            // The last frame is left out, as the closing "frames: N" line reports it.
            if (frames && frame % every == 0 && frame < *frames) {
                eng.log().print("frame " + std::to_string(frame) + " of " +
                                std::to_string(*frames));
            }
        }
    } else {
        eng.log().print("Close the window or press Ctrl+C to stop.");
        EventPump events(eng.input(), eng.display(), tree);
        FramePacer pacer(FramePacer::frame_seconds_for(refresh_rate(*eng.display().window())));
        // Read just before the loop, so that the time spent opening the window does not count in
        // the first step.
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!done() && events.poll()) {
            script.apply(eng.input(), tree.physics_frame_count());
            Uint64 now = SDL_GetPerformanceCounter();
            eng.step_frame(static_cast<double>(now - last) / freq);
            last = now;
            eng.display().render(tree);
            pacer.frame_done();
        }
        eng.log().debug("frames drawn: " + std::to_string(eng.display().frames_drawn()) + " of " +
                        std::to_string(tree.idle_frame_count()));
    }

    if (!options.screenshot.empty()) {
        if (eng.display().save_screenshot(tree, options.screenshot) == Error::OK) {
            eng.log().print("screenshot: " + options.screenshot);
        } else if (tree.exit_code() == 0) {
            // A failed screenshot makes the run fail, but an exit code the tree has already set to
            // something else is kept.
            tree.quit(1);
        }
    }
    if (!windowed || options.frames)
        eng.log().print("frames: " + std::to_string(tree.physics_frame_count()));
    eng.display().close_window();
    return tree.exit_code();
}

}  // namespace engine
