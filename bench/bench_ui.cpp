// Speed of the interface: a screen of wrapped labels laid out and drawn the first time and
// drawn again once shown (goals: under 8 ms and under 2 ms), a counting label changing its
// text every frame, and finding the control under the pointer among many.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_options.h"
#include "engine/engine.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"

namespace {

// A column of 40 wrapped two-language descriptions, laid out and recorded from scratch.
void BM_LayOutAndDrawAScreenOfText(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* layer = eng.tree().root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
    for (auto _ : state) {
        auto* column = layer->add_new<engine::VBoxContainer>("Column");
        column->set_custom_minimum_size({1000, 0});
        for (int i = 0; i < 40; ++i) {
            auto* label = column->add_new<engine::Label>(
                "Row",
                "Rivet gun " + std::to_string(i) + ": damage +12, speed -5% 修理机器人的工具箱");
            label->set_autowrap(true);
        }
        eng.step_fixed();
        for (size_t i = 0; i < column->get_child_count(); ++i) {
            benchmark::DoNotOptimize(
                static_cast<engine::CanvasItem*>(column->get_child(i))->draw_list());
        }
        column->queue_free();
        eng.step_fixed();
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_LayOutAndDrawAScreenOfText)->Unit(benchmark::kMillisecond);

// The same screen once shown: every label asked to draw again with nothing changed (a panel
// restyled, a cover faded over it), as the frames after its first one do.
void BM_RedrawAShownScreenOfText(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* layer = eng.tree().root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
    auto* column = layer->add_new<engine::VBoxContainer>("Column");
    column->set_custom_minimum_size({1000, 0});
    for (int i = 0; i < 40; ++i) {
        auto* label = column->add_new<engine::Label>(
            "Row", "Rivet gun " + std::to_string(i) + ": damage +12, speed -5% 修理机器人的工具箱");
        label->set_autowrap(true);
    }
    eng.step_fixed();
    auto draw_all = [&] {
        for (size_t i = 0; i < column->get_child_count(); ++i) {
            auto* item = static_cast<engine::CanvasItem*>(column->get_child(i));
            item->queue_redraw();
            benchmark::DoNotOptimize(item->draw_list());
        }
    };
    draw_all();
    for (auto _ : state) draw_all();
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_RedrawAShownScreenOfText)->Unit(benchmark::kMillisecond);

// A gold counter counting up: new text, new layout, new picture, each frame.
void BM_CountingLabel(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* layer = eng.tree().root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
    auto* label = layer->add_new<engine::Label>("Gold", "0");
    int n = 0;
    for (auto _ : state) {
        label->set_text(std::to_string(n++ * 37));
        benchmark::DoNotOptimize(label->draw_list());
    }
}
BENCHMARK(BM_CountingLabel)->Unit(benchmark::kMicrosecond);

// A grid of buttons (an inventory) over a busy world: which control is under the pointer.
void BM_ControlUnderThePointer(benchmark::State& state) {
    engine::Engine eng(bench_options());
    auto* world = eng.tree().root()->add_new<engine::Node>("World");
    for (int i = 0; i < 2000; ++i) world->add_new<engine::CanvasItem>("Thing");
    auto* layer = eng.tree().root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
    auto* grid = layer->add_new<engine::GridContainer>("Grid");
    grid->set_columns(10);
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        auto* b = grid->add_new<engine::Button>("Cell", "");
        b->set_custom_minimum_size({96, 96});
    }
    eng.step_fixed();
    double y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng.gui().control_at({500, y}));
        y = y > 1800 ? 0 : y + 7;
    }
}
BENCHMARK(BM_ControlUnderThePointer)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
