// Cost of the one-shot sound pools: a sound dropped while the pool is full, and frames of heavy
// fighting that send far more positional sounds than the pool plays, against frames that send
// none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_options.h"
#include "engine/audio/audio_stream.h"
#include "engine/engine.h"
#include "game/singletons/sound_manager_2d.h"

namespace {

struct Pool {
    engine::Engine eng{bench_options()};
    game::SoundManager2D* sounds = eng.tree().add_service(std::make_unique<game::SoundManager2D>());
    std::shared_ptr<engine::AudioStream> shot =
        eng.resources().load_as<engine::AudioStream>("res://sounds/weapons/shot.wav");
};

void BM_SoundDroppedWhileThePoolIsFull(benchmark::State& state) {
    Pool pool;
    for (int i = 0; i < 200; ++i) {
        pool.sounds->play(pool.shot, {0, 0}, 0.0, 0.2);
        pool.eng.step_fixed();
    }
    pool.eng.audio().clear_played();
    for (auto _ : state) pool.sounds->play(pool.shot, {10, 20}, 0.0, 0.2);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoundDroppedWhileThePoolIsFull);

// Frames of a fight: `range(0)` hits a frame, each sending a positional sound.
void BM_FramesSendingSounds(benchmark::State& state) {
    Pool pool;
    const int hits = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < hits; ++i) pool.sounds->play(pool.shot, {i * 3.0, 50}, -2.0, 0.2);
        pool.eng.step_fixed();
        pool.eng.audio().clear_played();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramesSendingSounds)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
