// The overlap search against the plain test of every seer with every shape: crowds piled in
// few cells, shapes of many layers (more than get a grid of their own), masks seeing several
// layers, owners with more than one shape and shapes far larger than the rest.
#include "engine/physics/overlap_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

struct Scene {
    std::vector<PlacedShape> shapes;
    std::vector<uint32_t> seers;  // by serial, as the world lists them
    std::vector<uint32_t> seen;
};

// `owners` owners of one or two shapes each, in a square of `spread`, their layers drawn from
// `layers` distinct single bits and their masks from any two of them.
Scene make_scene(uint32_t seed, int owners, int layers, double spread) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> at(0, spread), size(4, 30), turn(-3.14, 3.14);
    std::uniform_int_distribution<int> layer(0, layers - 1), coin(0, 3);
    Scene scene;
    for (int owner = 0; owner < owners; ++owner) {
        const uint32_t bit = 1u << layer(rng);
        const uint32_t mask = (1u << layer(rng)) | (1u << layer(rng));
        const bool seer = coin(rng) != 0, seen = coin(rng) != 0;
        const int count = coin(rng) == 0 ? 2 : 1;
        for (int k = 0; k < count; ++k) {
            ShapeGeometry g;
            g.center = {at(rng), at(rng)};
            const bool huge = coin(rng) == 0 && coin(rng) == 0 && coin(rng) == 0;
            if (coin(rng) < 2) {
                g.kind = ShapeGeometry::Kind::CIRCLE;
                g.radius = huge ? size(rng) * 10 : size(rng);
            } else {
                g.kind = ShapeGeometry::Kind::BOX;
                g.axis_x = Vector2::from_angle(turn(rng));
                g.axis_y = {-g.axis_x.y, g.axis_x.x};
                g.half = {size(rng), huge ? size(rng) * 10 : size(rng)};
            }
            PlacedShape placed;
            placed.place(g);
            placed.owner = placed.serial = static_cast<uint32_t>(owner);
            placed.layer = bit;
            placed.mask = mask;
            const auto index = static_cast<uint32_t>(scene.shapes.size());
            scene.shapes.push_back(placed);
            if (seer) scene.seers.push_back(index);
            if (seen) scene.seen.push_back(index);
        }
    }
    return scene;
}

std::vector<uint64_t> plain_search(const Scene& scene) {
    std::vector<uint64_t> keys;
    for (uint32_t a : scene.seers) {
        for (uint32_t b : scene.seen) {
            const PlacedShape& s = scene.shapes[a];
            const PlacedShape& o = scene.shapes[b];
            if (s.owner == o.owner || !(s.mask & o.layer)) continue;
            if (shapes_overlap(s.geom, o.geom)) keys.push_back(overlap_key(s.serial, o.serial));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

}  // namespace

TEST(OverlapGrid, FindsWhatTestingEveryPairFinds) {
    struct Case {
        int owners, layers;
        double spread;
    } cases[] = {
        {300, 3, 2000},  // spread over an arena
        {400, 3, 150},   // a crowd piled in a few cells
        {300, 24, 600},  // more layers than get a grid of their own
        {50, 1, 100},
    };
    OverlapGrid grid;  // one grid for every search, as the world keeps it
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            const Scene scene = make_scene(seed, c.owners, c.layers, c.spread);
            std::vector<OverlapPair> found;
            grid.build(scene.shapes, scene.seen);
            grid.find(scene.shapes, scene.seers, found);
            std::vector<uint64_t> keys;
            for (const OverlapPair& p : found) {
                keys.push_back(p.key);
                EXPECT_EQ(p.seer, p.key >> 32);
                EXPECT_EQ(p.seen, p.key & 0xffffffffu);
            }
            EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
            const std::vector<uint64_t> want = plain_search(scene);
            EXPECT_EQ(keys, want) << c.owners << " owners, " << c.layers << " layers, spread "
                                  << c.spread << ", seed " << seed;
            EXPECT_FALSE(want.empty());
        }
    }
}
