// The game's start-up (tables, content, services) and the run rules' hot readings.
#include <benchmark/benchmark.h>

#include "bench_options.h"
#include "engine/engine.h"
#include "engine/io/json_file_cache.h"
#include "game/game_root.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_service.h"

namespace {

void start_games(benchmark::State& state, bool files_parsed_before) {
    for (auto _ : state) {
        if (!files_parsed_before) engine::JsonFileCache::shared().clear();
        engine::Engine eng(bench_options());
        game::GameRoot root(eng);
        if (!root.problem().empty()) state.SkipWithError(root.problem().c_str());
        benchmark::DoNotOptimize(root.get<game::RunData>().effects.size());
    }
}

// The game as it starts in a fresh process.
void BM_GameStart(benchmark::State& state) { start_games(state, false); }
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond);

// Another game in the same process, as every test starts one: the shipped files are parsed.
void BM_AnotherGameStartInTheSameProcess(benchmark::State& state) { start_games(state, true); }
BENCHMARK(BM_AnotherGameStartInTheSameProcess)->Unit(benchmark::kMillisecond);

// A run set up with a character, as combat reads its stats every frame.
void BM_FullStatReading(benchmark::State& state) {
    engine::Engine eng(bench_options());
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
    engine::Engine eng(bench_options());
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

// What the weapon nodes ask after every stat change: the effective numbers of a full loadout.
void BM_LoadoutWeaponNumbers(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot root(eng);
    auto& run = root.get<game::RunData>();
    auto& catalogue = root.get<game::ItemService>();
    const auto& weapons = root.get<game::WeaponService>();
    run.add_character(catalogue.characters.front(), 10001);
    for (size_t i = 0; i < 6; ++i)
        run.add_weapon(catalogue.weapons[i * 7 % catalogue.weapons.size()]);
    engine::Log* log = game::effect_context(weapons).log;
    for (auto _ : state) {
        for (const auto& w : run.weapons)
            benchmark::DoNotOptimize(w->get_weapon_stats(weapons, log));
    }
}
BENCHMARK(BM_LoadoutWeaponNumbers);

// A burst of projectiles fired from overlap callbacks: queued, added at the end of the frame,
// then freed.
void BM_DeferredProjectileBurst(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot root(eng);
    auto& weapons = root.get<game::WeaponService>();
    eng.tree().change_scene_to(std::make_unique<engine::Node>("Main"));
    eng.step_fixed();
    const auto numbers = weapons.init_ranged_stats();
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i)
            weapons.spawn_projectile(0.1 * i, *numbers, {100, 100}, {}, true);
        eng.tree().deferred().flush();
        for (engine::Node* child : eng.tree().current_scene()->get_children()) child->queue_free();
        eng.tree().flush_frees();
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_DeferredProjectileBurst);

// A shop opening late in a run: three offers with a loaded inventory, priced.
void BM_ShopDraw(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot root(eng);
    auto& run = root.get<game::RunData>();
    auto& catalogue = root.get<game::ItemService>();
    run.add_character(catalogue.characters.front(), 10001);
    for (size_t i = 0; i < 6; ++i)
        run.add_weapon(catalogue.weapons[i * 7 % catalogue.weapons.size()]);
    for (size_t i = 0; i < 30; ++i) run.add_item(catalogue.items[i * 5 % catalogue.items.size()]);
    run.current_wave = 15;
    for (auto _ : state) {
        int64_t total = 0;
        for (const auto& offer : catalogue.get_shop_items(15))
            total += catalogue.get_offer_price(offer);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ShopDraw);

// The three choices of a level-up.
void BM_LevelUpDraw(benchmark::State& state) {
    engine::Engine eng(bench_options());
    game::GameRoot root(eng);
    auto& catalogue = root.get<game::ItemService>();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.get_upgrades(12, 3, {}));
}
BENCHMARK(BM_LevelUpDraw);

}  // namespace

BENCHMARK_MAIN();
