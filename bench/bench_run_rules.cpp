// The game's start-up (tables, content, services) and the run rules' hot readings.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "game/singletons/game_root.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/utils.h"

namespace {

engine::EngineOptions quiet_options() {
    engine::EngineOptions o;
    o.quiet = true;
    o.seed = 1;
    o.user_dir = std::filesystem::temp_directory_path() / "kelb_bench_user";
    return o;
}

void BM_GameStart(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine eng(quiet_options());
        game::GameRoot root(eng);
        if (!root.problem().empty()) state.SkipWithError(root.problem().c_str());
        benchmark::DoNotOptimize(root.get<game::RunData>().effects.size());
    }
}
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond);

// A run set up with a character, as combat reads its stats every frame.
void BM_FullStatReading(benchmark::State& state) {
    engine::Engine eng(quiet_options());
    game::GameRoot root(eng);
    auto& run = root.get<game::RunData>();
    auto& catalogue = root.get<game::ItemService>();
    run.add_character(catalogue.characters.front(), 10001);
    const auto& utils = root.get<game::Utils>();
    for (auto _ : state) benchmark::DoNotOptimize(utils.get_stat("stat_ranged_damage"));
}
BENCHMARK(BM_FullStatReading);

// Taking an item and giving it up again: effects, per-weapon bonuses and linked stats.
void BM_ItemInAndOut(benchmark::State& state) {
    engine::Engine eng(quiet_options());
    game::GameRoot root(eng);
    auto& run = root.get<game::RunData>();
    auto& catalogue = root.get<game::ItemService>();
    run.add_character(catalogue.characters.front(), 10001);
    auto upgrade = catalogue.upgrades.front();
    for (auto _ : state) {
        run.add_item(upgrade);
        run.remove_item(upgrade);
    }
}
BENCHMARK(BM_ItemInAndOut);

}  // namespace

BENCHMARK_MAIN();
