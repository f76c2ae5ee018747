// The meta game's draws: a chest's ten-draw, paid, drawn, granted and saved, as the shop's
// button makes it (the reveal aside). It should take under a millisecond.
#include <benchmark/benchmark.h>

#include "bench_options.h"
#include "engine/engine.h"
#include "game/game_root.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/data/player_data.h"

namespace {

void BM_DiamondChestTenDraw(benchmark::State& state) {
    engine::Engine eng(bench_options("kelb-bench-meta"));
    game::GameRoot root(eng);
    if (!root.problem().empty()) state.SkipWithError(root.problem().c_str());
    auto& chests = root.get<game::ChestDraws>();
    auto& player = root.get<game::PlayerData>().getPlayer();
    for (auto _ : state) {
        player.diamond = 1000000;
        benchmark::DoNotOptimize(
            chests.open(game::ChestDraws::DIAMOND_TEN, game::ChestDraws::Payment::PRICE));
    }
}
BENCHMARK(BM_DiamondChestTenDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
