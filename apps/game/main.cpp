// The game executable: a portrait window, or with --headless no window and no sound, stepping
// fixed frames as fast as it can.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/event_pump.h"
#include "placeholder_scene.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void on_interrupt(int) { g_interrupted = 1; }

void use_dummy_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kelb: an arena survival game for phones"};
    bool headless = false;
    long long frames = -1;
    cli.add_flag("--headless", headless, "Run with no window and no audio device, as fast as possible");
    cli.add_option("--frames", frames, "Stop after this many physics frames and print how many ran")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    if (headless) use_dummy_drivers();

    engine::Engine eng;
    eng.scenes().add("placeholder", [] { return std::make_unique<PlaceholderScene>(); });
    eng.tree().change_scene("placeholder");

    bool windowed = !headless && eng.display().open_window("Kelb", 540, 960);
    if (!headless && !windowed) use_dummy_drivers();

    auto& tree = eng.tree();
    auto done = [&] {
        return g_interrupted || tree.quit_requested() ||
               (frames >= 0 && tree.physics_frame_count() >= static_cast<uint64_t>(frames));
    };

    if (!windowed) {
        while (!done()) eng.step_fixed();
    } else {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        engine::EventPump events(eng.input(), eng.display(), tree);
        while (!done() && events.poll()) {
            Uint64 now = SDL_GetPerformanceCounter();
            eng.step_frame(static_cast<double>(now - last) / freq);
            last = now;
            eng.display().render(tree);
        }
    }

    if (frames >= 0) eng.log().print("frames: " + std::to_string(tree.physics_frame_count()));
    int code = tree.exit_code();
    eng.display().close_window();
    SDL_Quit();
    return code;
}
