// Speed of the stored form: a save-sized value written as JSON text, read back, and let go.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/json.h"

namespace {

// A run-state-like map: records of numbers, short lists and small maps.
engine::Variant save_sized_value() {
    engine::Dictionary records;
    for (int i = 0; i < 300; ++i) {
        // A new record each turn, since the last one is moved into the map. Record 5, for example,
        // gets the value 1.25, the flags true, false, false and the pair [[5, "a"], [6, "b"]].
        engine::Dictionary record;
        record.set("id", i);
        record.set("name", "record_" + std::to_string(i));
        record.set("value", i * 0.25);
        record.set("flags", engine::Array{true, false, i % 3 == 0});
        record.set("pair", engine::Array{engine::Array{i, "a"}, engine::Array{i + 1, "b"}});
        record.set("stats", engine::Dictionary{{"hp", i}, {"speed", 1.5}, {"armor", -2}});
        records.set("key_" + std::to_string(i), std::move(record));
    }
    return records;
}

void BM_WriteJson(benchmark::State& state) {
    // Built once before the loop, so that only the writing is timed.
    const engine::Variant value = save_sized_value();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::stringify(value));
}
BENCHMARK(BM_WriteJson)->Unit(benchmark::kMicrosecond);

void BM_ParseJson(benchmark::State& state) {
    const std::string text = engine::json::stringify(save_sized_value());
    for (auto _ : state) {
        // Declared inside the loop, so each turn parses into a new value and the time includes
        // freeing the result.
        engine::Variant out;
        if (engine::json::parse(text, out) != engine::Error::OK) state.SkipWithError("parse");
        benchmark::DoNotOptimize(out);
    }
    // Counts the length of the text read, so the speed comes out in bytes of JSON a second.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMicrosecond);

void BM_CopyAndLetGo(benchmark::State& state) {
    const engine::Variant value = save_sized_value();
    for (auto _ : state) {
        // The copy ends with the turn, so making it and releasing it are timed together, while the
        // source stays alive throughout.
        engine::Variant copy = value;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyAndLetGo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
