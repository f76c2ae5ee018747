// The game executable: a portrait window, or with --headless no window and no sound, stepping
// fixed frames as fast as it can. Scripted input, a panel opened by name and a screenshot make
// headless runs checkable:
//   game --headless --press ui_right:1 --frames 60 --screenshot out.png
//   game --headless --open add_power --frames 30 --screenshot power.png
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/main_loop.h"
#include "game/launch_options.h"
#include "game/placeholder_scene.h"
#include "game/singletons/game_root.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/ui.h"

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
    engine::RunOptions run;
    long long frames = -1;
    std::vector<std::string> presses;
    cli.add_flag("--headless", run.headless,
                 "Run with no window and no audio device, as fast as possible");
    cli.add_option("--frames", frames, "Stop after this many physics frames and print how many ran")
        ->check(CLI::NonNegativeNumber);
    cli.add_option(
        "--press", presses,
        "Hold an action: ACTION[:STRENGTH][@FROM[-TO]] (frames), for example ui_right:1");
    cli.add_option("--screenshot", run.screenshot, "Write a PNG of the last frame to this file");
    std::vector<std::string> panels;
    cli.add_option("--open", panels, "Open a panel by its name once the game has started");
    CLI11_PARSE(cli, argc, argv);

    for (const std::string& text : presses) {
        auto press = engine::ScriptedPress::parse(text);
        if (!press) {
            std::fprintf(stderr, "--press: cannot read \"%s\"\n", text.c_str());
            return 2;
        }
        run.presses.push_back(*press);
    }
    if (frames >= 0) run.frames = static_cast<uint64_t>(frames);
    run.title = game::NAME;

    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    if (run.headless) use_dummy_drivers();

    int code = 0;
    {
        engine::Engine eng(game::launch_options());
        game::GameRoot game_root(eng);
        if (!game_root.problem().empty()) {
            eng.log().error(game_root.problem());
            return 1;
        }
        // The placeholder stands in for the title screen until the menus exist: runs leave to it.
        const std::string& menus = game_root.get<game::MenuData>().title_screen_scene;
        eng.scenes().add(menus, [] { return std::make_unique<PlaceholderScene>(); });
        eng.tree().change_scene(menus);
        for (const std::string& name : panels) {
            if (!game_root.get<game::UI>().open(name)) return 2;
        }
        code = engine::run_main_loop(eng, run, &g_interrupted);
        if (run.frames)
            eng.log().print("frames: " + std::to_string(eng.tree().physics_frame_count()));
    }
    SDL_Quit();
    return code;
}
