// The home screen left alone in a window: each frame steps the game and works out that the
// screen would look as it does, so nothing is drawn. A tenth of a core at 60 frames a second
// leaves 1.7 ms a frame for it; "frames/s" is how many one core gets through.
#include <benchmark/benchmark.h>

#include "bench_options.h"
#include "engine/engine.h"
#include "game/game_root.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/power.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace {

void BM_AnUnchangedHomeScreenFrame(benchmark::State& state) {
    engine::Engine eng(bench_options("kelb-bench-home"));
    eng.display().set_headless_size({1080, 1920});
    game::GameRoot game(eng);
    game.get<game::TutorialManager>().Skip_All_Moudle_Tutorial();
    game.get<game::PlayerData>().get_power_info().power = game.get<game::Power>().get_max_power();
    if (eng.tree().change_scene(game.get<game::MenuData>().title_screen_scene) !=
        engine::Error::OK) {
        state.SkipWithError("no title screen");
        return;
    }
    // The fade, the launch's popups and the bar's count-ups settle.
    for (int i = 0; i < 300; ++i) eng.step_fixed();
    game.get<game::UI>().close_all();
    for (int i = 0; i < 120; ++i) {
        eng.step_fixed();
        eng.display().prepare_frame(eng.tree());
    }
    int drawn = 0;
    for (auto _ : state) {
        eng.step_fixed();
        if (eng.display().prepare_frame(eng.tree())) ++drawn;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_AnUnchangedHomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
