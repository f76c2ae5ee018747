// Overlap detection under load: circles moving at constant velocities, bouncing off the walls
// of an arena, areas counting the enters and exits they hear. Each case runs twice, in turns:
// through the engine's nodes and physics world, and as a reference that moves the same
// circles in plain arrays through the same grid search and counts the same events with no
// nodes at all. One line per case: the engine's steps a second, events a step, heap
// allocations a step (counted by replacing operator new), the reference's steps a second, and
// the engine's time over the reference's (medians of the turns).
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "counted_allocations.h"
#include "engine/engine.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/physics/overlap_grid.h"
#include "engine/physics/physics_body2d.h"
#include "median.h"

namespace {

using namespace engine;

constexpr double DELTA = SceneTree::PHYSICS_DELTA;

struct Case {
    const char* name = "";
    Vector2 arena;
    int bodies = 0;
    double body_radius_min = 0, body_radius_max = 0;
    int areas = 0;
    double large_share = 0;  // of the areas, these have the large radii
    double area_radius_min = 0, area_radius_max = 0;
    double large_radius_min = 0, large_radius_max = 0;
    bool speed_by_component = false;  // each component in [-max, max], else a speed in [min, max]
    double speed_min = 0, speed_max = 0;
};

// One moving circle of the scene: the bodies first, then the areas.
struct Circle {
    Vector2 at, velocity;
    double radius = 0;
    bool area = false;
};

std::vector<Circle> make_scene(const Case& c) {
    RandomNumberGenerator rng(12345);
    std::vector<Circle> scene;
    auto add = [&](bool area, double r) {
        Circle k;
        k.area = area;
        k.radius = r;
        k.at = {rng.randf_range(r, c.arena.x - r), rng.randf_range(r, c.arena.y - r)};
        if (c.speed_by_component) {
            const double vx = rng.randf_range(-c.speed_max, c.speed_max);
            k.velocity = {vx, rng.randf_range(-c.speed_max, c.speed_max)};
        } else {
            const double angle = rng.randf_range(0, 6.283185307179586);
            k.velocity = Vector2::from_angle(angle) * rng.randf_range(c.speed_min, c.speed_max);
        }
        scene.push_back(k);
    };
    for (int i = 0; i < c.bodies; ++i)
        add(false, rng.randf_range(c.body_radius_min, c.body_radius_max));
    for (int i = 0; i < c.areas; ++i) {
        const bool large = i < static_cast<int>(c.areas * c.large_share);
        add(true, large ? rng.randf_range(c.large_radius_min, c.large_radius_max)
                        : rng.randf_range(c.area_radius_min, c.area_radius_max));
    }
    return scene;
}

// The move both runs make: on, bouncing off the arena's walls.
Vector2 advance(Vector2 at, Vector2& velocity, double radius, Vector2 arena) {
    Vector2 p = at + velocity * DELTA;
    if (p.x < radius || p.x > arena.x - radius) velocity.x = -velocity.x;
    if (p.y < radius || p.y > arena.y - radius) velocity.y = -velocity.y;
    return p;
}

// The scene as nodes: kinematic bodies on layer 1 and areas looking at it, stepped by the tree.
class EngineRun {
public:
    EngineRun(const Case& c, const std::vector<Circle>& scene) : arena_(c.arena) {
        EngineOptions options;
        options.seed = 12345;
        options.quiet = true;
        options.res_dir = KELB_BENCH_RES_DIR;
        options.user_dir = std::filesystem::temp_directory_path() / "kelb-bench";
        engine_ = std::make_unique<Engine>(options);
        Node* root = engine_->tree().root()->add_new<Node>("Bench");
        for (const Circle& k : scene) {
            CollisionObject2D* o;
            if (k.area) {
                auto* a = root->add_new<Area2D>("Area");
                a->set_collision_layer(0);
                a->set_collision_mask(1);
                a->set_monitorable(false);
                a->body_entered.connect(a, [this](PhysicsBody2D*) { ++events; });
                a->body_exited.connect(a, [this](PhysicsBody2D*) { ++events; });
                o = a;
            } else {
                o = root->add_new<KinematicBody2D>("Body");
                o->set_collision_layer(1);
                o->set_collision_mask(0);
            }
            o->set_position(k.at);
            o->add_new<CollisionShape2D>(Shape2D::circle(k.radius));
            movers_.push_back({o, k.velocity, k.radius});
        }
    }

    void step() {
        for (Mover& m : movers_)
            m.node->set_position(advance(m.node->get_position(), m.velocity, m.radius, arena_));
        engine_->tree().physics_step();
    }

    uint64_t events = 0;

private:
    struct Mover {
        Node2D* node;
        Vector2 velocity;
        double radius;
    };
    Vector2 arena_;
    std::unique_ptr<Engine> engine_;
    std::vector<Mover> movers_;
};

// The same scene in plain arrays, searched by the same grid, with the pairs of each step
// compared with the last step's to count enters and exits.
class ReferenceRun {
public:
    ReferenceRun(const Case& c, const std::vector<Circle>& scene) : arena_(c.arena), scene_(scene) {
        for (size_t i = 0; i < scene_.size(); ++i) {
            PlacedShape s;
            s.owner = static_cast<uint32_t>(i);
            s.serial = static_cast<uint32_t>(i + 1);
            s.layer = scene_[i].area ? 0 : 1;
            s.mask = scene_[i].area ? 1 : 0;
            shapes_.push_back(s);
            (scene_[i].area ? seers_ : seen_).push_back(static_cast<uint32_t>(i));
        }
        place();
    }

    void step() {
        for (Circle& k : scene_) k.at = advance(k.at, k.velocity, k.radius, arena_);
        place();
        grid_.build(shapes_, seen_);
        grid_.find(shapes_, seers_, current_);
        // Both lists are sorted by key: what is in only one of them entered or left.
        size_t i = 0, j = 0;
        while (i < previous_.size() || j < current_.size()) {
            if (j == current_.size() ||
                (i < previous_.size() && previous_[i].key < current_[j].key)) {
                ++i;
                ++events;
            } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
                ++j;
                ++events;
            } else {
                ++i;
                ++j;
            }
        }
        previous_.swap(current_);
    }

    uint64_t events = 0;

private:
    void place() {
        for (size_t i = 0; i < scene_.size(); ++i) {
            shapes_[i].place(
                Shape2D::circle(scene_[i].radius).placed({{1, 0}, {0, 1}, scene_[i].at}));
        }
    }

    Vector2 arena_;
    std::vector<Circle> scene_;
    std::vector<PlacedShape> shapes_;
    std::vector<uint32_t> seers_, seen_;
    OverlapGrid grid_;
    std::vector<OverlapPair> current_, previous_;
};

template <class Run>
double timed_steps(Run& run, int steps) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) run.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void run(const Case& c) {
    const std::vector<Circle> scene = make_scene(c);
    EngineRun engine_run(c, scene);
    ReferenceRun reference(c, scene);
    constexpr int WARM_STEPS = 60, TURNS = 7, STEPS_PER_TURN = 100;
    for (int i = 0; i < WARM_STEPS; ++i) {
        engine_run.step();
        reference.step();
    }
    engine_run.events = reference.events = 0;

    std::vector<double> engine_times, reference_times, ratios;
    uint64_t allocations = 0;
    for (int turn = 0; turn < TURNS; ++turn) {
        const uint64_t before = counted_allocations();
        const double e = timed_steps(engine_run, STEPS_PER_TURN);
        allocations += counted_allocations() - before;
        const double r = timed_steps(reference, STEPS_PER_TURN);
        engine_times.push_back(e);
        reference_times.push_back(r);
        ratios.push_back(e / r);
    }
    const double steps = TURNS * STEPS_PER_TURN;
    const double engine_s = median(engine_times) / STEPS_PER_TURN;
    const double reference_s = median(reference_times) / STEPS_PER_TURN;
    std::printf(
        "%-22s %6d bodies + %5d areas: %8.0f steps/s  %8.1f events/step  %6.2f allocations/step  "
        "(%.3f us per object-step)  reference %8.0f steps/s  %8.1f events/step  engine/reference "
        "%.2f\n",
        c.name, c.bodies, c.areas, 1.0 / engine_s, static_cast<double>(engine_run.events) / steps,
        static_cast<double>(allocations) / steps, engine_s / (c.bodies + c.areas) * 1e6,
        1.0 / reference_s, static_cast<double>(reference.events) / steps, median(ratios));
}

}  // namespace

// With arguments, runs only the cases with that many bodies, and that name.
int main(int argc, char** argv) {
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::string name = argc > 2 ? argv[2] : "";
    // One core: the physics runs on the main thread only.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);

    const Case cases[] = {
        {"main", {4000, 4000}, 2000, 16, 16, 1000, 0.0, 24, 24, 0, 0, true, 0, 150},
        {"main", {4000, 4000}, 10000, 16, 16, 5000, 0.0, 24, 24, 0, 0, true, 0, 150},
        // The large main case again in an arena five times the area: the small case's density.
        {"main, same density", {8944, 8944}, 10000, 16, 16, 5000, 0.0, 24, 24, 0, 0, true, 0, 150},
        {"game-like", {2048, 2240}, 2000, 16, 24, 1000, 0.1, 20, 40, 200, 500, false, 100, 300},
    };
    for (const Case& c : cases) {
        if ((only == 0 || c.bodies == only) && (name.empty() || name == c.name)) run(c);
    }
    return 0;
}
