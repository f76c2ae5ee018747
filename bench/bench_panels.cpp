// Panels opened by name: the power panel opened and closed again from the cache of loaded
// scenes, a toast shown over and over on its one node, and a queue of panels shown one after
// another, each as the one before it closes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_options.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/game_root.h"
#include "game/singletons/ui.h"

namespace {

void BM_ReopenThePowerPanel(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot game(eng);
    auto& ui = game.get<game::UI>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.open("add_power"));
        eng.step_fixed();
        ui.close("add_power");
        eng.step_fixed();
    }
}
BENCHMARK(BM_ReopenThePowerPanel)->Unit(benchmark::kMicrosecond);

void BM_ShowAToast(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot game(eng);
    auto& ui = game.get<game::UI>();
    int n = 0;
    for (auto _ : state) {
        ui.show_tip_message("Scrap bolts: " + std::to_string(n++));
        eng.step_fixed();
    }
}
BENCHMARK(BM_ShowAToast)->Unit(benchmark::kMicrosecond);

// Ten small panels queued on a busy screen, then shown one by one.
void BM_WorkThroughAQueueOfTen(benchmark::State& state) {
    engine::Engine eng(bench_options());
    eng.scenes().add(std::string(game::UI::DEFAULT_UI_DIR) + "/PanelNote.tscn",
                     [] { return std::make_unique<engine::Label>("PanelNote", "Note"); });
    game::GameRoot game(eng);
    auto& ui = game.get<game::UI>();
    for (auto _ : state) {
        ui.open("add_power");
        for (int i = 0; i < 10; ++i) ui.enqueue_or_open_ui("PanelNote", {{"n", i}});
        ui.close("add_power");
        for (int i = 0; i < 10; ++i) ui.close("PanelNote");
        eng.step_fixed();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_WorkThroughAQueueOfTen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
