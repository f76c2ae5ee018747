// Speed of the engine core: stepping a tree of many processing nodes, and emitting signals.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_options.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"
#include "engine/engine.h"

namespace {

// Each callback does one small sum, so that a step's time goes mostly to walking the tree and
// making the calls. With a delta of 0.02 in both, one step leaves total at 0.02 - 0.01 = 0.01.
class Busy : public engine::Node {
public:
    Busy() : engine::Node("Busy") {
        set_process(true);
        set_physics_process(true);
    }
    double total = 0;

protected:
    void _process(double delta) override { total += delta; }
    void _physics_process(double delta) override { total -= delta * 0.5; }
};

void BM_StepTenThousandNodes(benchmark::State& state) {
    engine::Engine eng(bench_options());
    // Nodes in groups of 100 under 100 parents, like enemies under their spawner.
    for (int p = 0; p < 100; ++p) {
        auto* parent = eng.tree().root()->add_new<engine::Node>("Group");
        // The argument is split over the 100 parents: 10000 gives each of them 100 children. The
        // division drops a remainder, so an argument has to be a multiple of 100 for the item
        // count below to match the nodes made.
        for (int i = 0; i < static_cast<int>(state.range(0)) / 100; ++i) parent->add_new<Busy>();
    }
    // One step before the timing starts keeps first-step work on the new nodes out of the figures.
    eng.step_fixed();
    for (auto _ : state) eng.step_fixed();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepTenThousandNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepWhileNodesComeAndGo(benchmark::State& state) {
    // Projectiles: every step 20 nodes are added and 20 freed among 10,000.
    engine::Engine eng(bench_options());
    auto* holder = eng.tree().root()->add_new<engine::Node>("Holder");
    for (int i = 0; i < 10000; ++i) holder->add_new<Busy>();
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            holder->add_new<Busy>();
            // The count is read after the add, so it is not zero and the index stays in range.
            // next keeps growing across steps, which moves the freed place along the children.
            holder->get_child(next++ % holder->get_child_count())->queue_free();
        }
        eng.step_fixed();
    }
}
BENCHMARK(BM_StepWhileNodesComeAndGo)->Unit(benchmark::kMicrosecond);

struct Receiver : engine::Object {
    int64_t sum = 0;
    void on_value(int v) { sum += v; }
};

void BM_EmitToListeners(benchmark::State& state) {
    engine::Signal<int> signal;
    // Held by pointer because the signal is given each receiver's address: when the vector grows,
    // the pointers move and the receivers stay put.
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_unique<Receiver>());
        signal.connect(receivers.back().get(), &Receiver::on_value);
    }
    int v = 0;
    for (auto _ : state) signal.emit(++v);
    // front() needs at least one receiver, so an Arg of 0 would break this line.
    benchmark::DoNotOptimize(receivers.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EmitToListeners)->Arg(1)->Arg(10)->Arg(1000);

void BM_ConnectEmitDisconnect(benchmark::State& state) {
    engine::Signal<int> signal;
    Receiver r;
    for (auto _ : state) {
        // Each turn undoes its own connect, so every emit meets the same single listener.
        signal.connect(&r, &Receiver::on_value);
        signal.emit(1);
        signal.disconnect(&r, &Receiver::on_value);
    }
    benchmark::DoNotOptimize(r.sum);
}
BENCHMARK(BM_ConnectEmitDisconnect);

// An enemy's attack loop: waits a physics frame, again and again.
engine::Task<> pace(engine::Node* owner, int64_t* frames) {
    for (;;) {
        // The loop has no end of its own. The count rises only after a wait, and all routines
        // share it: 1000 of them over 3 frames add 3000.
        co_await engine::wait_physics_frame(owner);
        ++*frames;
    }
}

void BM_StepWithWaitingRoutines(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* holder = eng.tree().root()->add_new<engine::Node>("Holder");
    int64_t frames = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* n = holder->add_new<engine::Node>("Enemy");
        n->start(pace(n, &frames));
    }
    for (auto _ : state) eng.step_fixed();
    benchmark::DoNotOptimize(frames);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Short routines started and ended every step, as hit effects are.
engine::Task<> flash(engine::Node* owner) { co_await engine::wait_physics_frame(owner); }

void BM_StartAndEndRoutines(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* holder = eng.tree().root()->add_new<engine::Node>("Holder");
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 100; ++i) nodes.push_back(holder->add_new<engine::Node>("Hit"));
    for (auto _ : state) {
        // Each routine waits for one physics frame, which the step after this loop supplies, so
        // routines do not pile up from turn to turn. The nodes are reused and their creation is
        // not timed.
        for (auto* n : nodes) n->start(flash(n));
        eng.step_fixed();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StartAndEndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
