// The game executable: a portrait window, or with --headless no window and no sound, stepping
// fixed frames as fast as it can.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "game/singletons/game_root.h"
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
    game::GameRoot game_root(eng);
    if (!game_root.problem().empty()) {
        eng.log().error(game_root.problem());
        return 1;
    }
    eng.scenes().add("placeholder", [] { return std::make_unique<PlaceholderScene>(); });
    eng.tree().change_scene("placeholder");

    std::unique_ptr<engine::Window> window;
    if (!headless) {
        window = engine::Window::open("Kelb", 540, 960, eng.log());
        if (!window) use_dummy_drivers();
    }

    auto& tree = eng.tree();
    auto done = [&] {
        return g_interrupted || tree.quit_requested() ||
               (frames >= 0 && tree.physics_frame_count() >= static_cast<uint64_t>(frames));
    };

    if (!window) {
        while (!done()) eng.step_fixed();
    } else {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!done() && window->poll_events()) {
            Uint64 now = SDL_GetPerformanceCounter();
            eng.step_frame(static_cast<double>(now - last) / freq);
            last = now;
            auto* scene = dynamic_cast<PlaceholderScene*>(tree.current_scene());
            window->clear(engine::Color::from_rgba8(38, 34, 48));
            if (scene) {
                scene->set_bounds(window->logical_size());
                window->fill_rect(scene->square(), engine::Color::from_rgba8(242, 166, 60));
            }
            window->present();
        }
    }

    if (frames >= 0) eng.log().print("frames: " + std::to_string(tree.physics_frame_count()));
    int code = tree.exit_code();
    window.reset();
    SDL_Quit();
    return code;
}
