// Start-up cost of the configuration tables: reading, parsing and building all 32 shipped files,
// and building them again from the files parsed once in the process.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/io/json_file_cache.h"
#include "game/singletons/config_file_loader.h"

static void load_tables(benchmark::State& state, bool parsed_before) {
    engine::FileSystem files(KELB_BENCH_RES_DIR, {});
    for (auto _ : state) {
        if (!parsed_before) engine::JsonFileCache::shared().clear();
        game::LoadedConfig config = game::load_config_tables(files);
        if (!config.types) state.SkipWithError(config.problem.c_str());
        benchmark::DoNotOptimize(config.types);
    }
}

static void BM_LoadShippedConfigTables(benchmark::State& state) { load_tables(state, false); }
BENCHMARK(BM_LoadShippedConfigTables)->Unit(benchmark::kMillisecond);

static void BM_BuildConfigTablesFromParsedFiles(benchmark::State& state) {
    load_tables(state, true);
}
BENCHMARK(BM_BuildConfigTablesFromParsedFiles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
