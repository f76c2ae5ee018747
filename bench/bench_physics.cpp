// Overlap detection under load: circles moving at constant velocities, bouncing off the walls
// of an arena, areas counting the enters and exits they hear. One line per case: steps a
// second, events a step, heap allocations a step (counted by replacing operator new).
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_body2d.h"

namespace {

std::atomic<uint64_t> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

struct Mover {
    Node2D* node;
    Vector2 velocity;
    double radius;
};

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

void run(const Case& c) {
    EngineOptions options;
    options.seed = 12345;
    options.quiet = true;
    options.res_dir = KELB_BENCH_RES_DIR;
    options.user_dir = std::filesystem::temp_directory_path() / "kelb-bench";
    Engine eng(options);
    RandomNumberGenerator& rng = eng.rng();
    Node* scene = eng.tree().root()->add_new<Node>("Bench");
    std::vector<Mover> movers;
    uint64_t events = 0;

    auto velocity = [&] {
        if (c.speed_by_component) {
            return Vector2(rng.randf_range(-c.speed_max, c.speed_max),
                           rng.randf_range(-c.speed_max, c.speed_max));
        }
        return Vector2::from_angle(rng.randf_range(0, 6.283185307179586)) *
               rng.randf_range(c.speed_min, c.speed_max);
    };
    auto place = [&](CollisionObject2D* o, double r) {
        o->set_position({rng.randf_range(r, c.arena.x - r), rng.randf_range(r, c.arena.y - r)});
        o->add_new<CollisionShape2D>(Shape2D::circle(r));
        movers.push_back({o, velocity(), r});
    };
    for (int i = 0; i < c.bodies; ++i) {
        auto* b = scene->add_new<KinematicBody2D>("Body");
        b->set_collision_layer(1);
        b->set_collision_mask(0);
        place(b, rng.randf_range(c.body_radius_min, c.body_radius_max));
    }
    for (int i = 0; i < c.areas; ++i) {
        auto* a = scene->add_new<Area2D>("Area");
        a->set_collision_layer(0);
        a->set_collision_mask(1);
        a->monitorable = false;
        a->body_entered.connect(a, [&events](PhysicsBody2D*) { ++events; });
        a->body_exited.connect(a, [&events](PhysicsBody2D*) { ++events; });
        bool large = i < static_cast<int>(c.areas * c.large_share);
        place(a, large ? rng.randf_range(c.large_radius_min, c.large_radius_max)
                       : rng.randf_range(c.area_radius_min, c.area_radius_max));
    }

    const double dt = SceneTree::PHYSICS_DELTA;
    auto step = [&] {
        for (Mover& m : movers) {
            Vector2 p = m.node->get_position() + m.velocity * dt;
            if (p.x < m.radius || p.x > c.arena.x - m.radius) m.velocity.x = -m.velocity.x;
            if (p.y < m.radius || p.y > c.arena.y - m.radius) m.velocity.y = -m.velocity.y;
            m.node->set_position(p);
        }
        eng.tree().physics_step();
    };

    for (int i = 0; i < 60; ++i) step();
    constexpr int kSteps = 600;
    events = 0;
    const uint64_t allocations_before = g_allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) step();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t allocations = g_allocations.load() - allocations_before;

    std::printf(
        "%-22s %6d bodies + %5d areas: %8.0f steps/s  %8.1f events/step  %6.2f allocations/step  "
        "(%.3f us per object-step)\n",
        c.name, c.bodies, c.areas, kSteps / seconds, static_cast<double>(events) / kSteps,
        static_cast<double>(allocations) / kSteps, seconds / kSteps / (c.bodies + c.areas) * 1e6);
}

}  // namespace

// With an argument, runs only the cases with that many bodies.
int main(int argc, char** argv) {
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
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
        if (only == 0 || c.bodies == only) run(c);
    }
    return 0;
}
