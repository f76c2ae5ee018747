// Start-up cost of the configuration tables: reading, parsing and building all 32 shipped files.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "game/singletons/config_file_loader.h"

static void BM_LoadShippedConfigTables(benchmark::State& state) {
    engine::FileSystem files(KELB_BENCH_RES_DIR, {});
    for (auto _ : state) {
        game::LoadedConfig config = game::load_config_tables(files);
        if (!config.types) state.SkipWithError(config.problem.c_str());
        benchmark::DoNotOptimize(config.types);
    }
}
BENCHMARK(BM_LoadShippedConfigTables)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
