// Overlap areas and bodies: enters, exits and re-enters as things move, switch off, change
// layers or leave the tree; their order; shapes; and kinematic bodies sliding along walls.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "support/physics_fixture.h"

using namespace engine;

using test_support::PhysicsTest;

TEST_F(PhysicsTest, ReportsEntersAndExitsOncePerStepInEntryOrder) {
    auto* a = area("A", {0, 0});
    auto* b = area("B", {15, 0});
    body("W", {-15, 0});
    step();
    // Exits come before enters; each in the order the seers, then the seen, entered the tree.
    EXPECT_EQ(take(), (Events{"A+B", "A+W", "B+A"}));
    step();
    EXPECT_EQ(take(), Events{});
    EXPECT_EQ(a->get_overlapping_areas(), std::vector<Area2D*>{b});
    EXPECT_EQ(a->get_overlapping_bodies().size(), 1u);

    a->set_position({40, 0});  // leaves W, stays on B
    b->set_position({100, 0});
    step();
    EXPECT_EQ(take(), (Events{"A-B", "A-W", "B-A"}));
    a->set_position({95, 0});
    step();
    EXPECT_EQ(take(), (Events{"A+B", "B+A"}));
    EXPECT_TRUE(a->overlaps(b));
}

TEST_F(PhysicsTest, LayersMasksAndSwitchesDecideWhoSeesWhom) {
    auto* seer = area("S", {0, 0}, 10, /*layer=*/0, /*mask=*/0b10);
    auto* other = area("O", {5, 0}, 10, /*layer=*/0b10, /*mask=*/0);
    auto* wall = body("W", {-5, 0}, 10, 0b01);
    step();
    EXPECT_EQ(take(), Events{"S+O"});  // the mask misses W's layer; O looks at nothing

    struct Change {
        const char* what;
        std::function<void()> off, on;
        Events when_off, when_on;
    } changes[] = {
        {"monitorable",
         [&] { other->set_monitorable(false); },
         [&] { other->set_monitorable(true); },
         {"S-O"},
         {"S+O"}},
        {"monitoring",
         [&] { seer->set_monitoring(false); },
         [&] { seer->set_monitoring(true); },
         {"S-O"},
         {"S+O"}},
        {"layer",
         [&] { other->set_collision_layer(0b100); },
         [&] { other->set_collision_layer(0b10); },
         {"S-O"},
         {"S+O"}},
        {"mask",
         [&] { seer->set_collision_mask(0b01); },
         [&] { seer->set_collision_mask(0b10); },
         {"S-O", "S+W"},
         {"S-W", "S+O"}},
        {"shape",
         [&] { other->get_shapes()[0]->set_disabled(true); },
         [&] { other->get_shapes()[0]->set_disabled(false); },
         {"S-O"},
         {"S+O"}},
        {"own shape",
         [&] { seer->get_shapes()[0]->set_disabled(true); },
         [&] { seer->get_shapes()[0]->set_disabled(false); },
         {"S-O"},
         {"S+O"}},
    };
    for (auto& c : changes) {
        c.off();
        EXPECT_EQ(take(), Events{}) << c.what << ": nothing before the next step";
        step();
        EXPECT_EQ(take(), c.when_off) << c.what;
        step();
        EXPECT_EQ(take(), Events{}) << c.what;
        c.on();
        step();
        EXPECT_EQ(take(), c.when_on) << c.what;
    }
    (void)wall;
}

TEST_F(PhysicsTest, FreedNodesReportTheirExits) {
    auto* a = area("A", {0, 0});
    auto* b = area("B", {5, 0});
    auto* w = body("W", {-5, 0});
    step();
    take();
    w->queue_free();
    step();  // freed at the end of the step: the exit comes then, with the body still alive
    EXPECT_EQ(take(), (Events{"A-W", "B-W"}));
    b->queue_free();
    step();
    EXPECT_EQ(take(), (Events{"A-B", "B-A"}));
    EXPECT_TRUE(a->get_overlapping_areas().empty());

    // Taken out of the tree directly (not freed), then put back: exits at once, enters later.
    auto* c = area("C", {5, 0});
    step();
    take();
    auto held = root()->remove_child(c);
    EXPECT_EQ(take(), (Events{"A-C", "C-A"}));
    root()->add_child(std::move(held));
    step();
    EXPECT_EQ(take(), (Events{"A+C", "C+A"}));
}

// Switched off in the tree: exits at once as on leaving it; back on, it reports its enters at
// the next step and counts as the newest entered, wherever it stands in the tree.
TEST_F(PhysicsTest, ANodeSwitchedOffLeavesTheOverlapsAndComesBackAsNewlyEntered) {
    auto* holder = root()->add_new<Node2D>("Holder");
    auto* a = make_under<Area2D>(holder, "A", {0, 0}, Shape2D::circle(10), 0b01, 0b11);
    auto* b = area("B", {5, 0});
    auto* w = body("W", {-5, 0}, 10, 0b10);  // seen by A alone
    step();
    EXPECT_EQ(take(), (Events{"A+B", "A+W", "B+A"}));

    holder->set_switched_on(false);
    EXPECT_FALSE(a->is_switched_on());
    EXPECT_TRUE(a->is_inside_tree());
    EXPECT_EQ(take(), (Events{"A-B", "A-W", "B-A"}));
    b->set_position({0, 0});  // moves while A is off: nothing of A
    step();
    EXPECT_EQ(take(), Events{});
    EXPECT_FALSE(b->overlaps(a));

    holder->set_switched_on(true);
    EXPECT_EQ(take(), Events{});
    step();
    // A now counts after B: B's look at A comes first.
    EXPECT_EQ(take(), (Events{"B+A", "A+B", "A+W"}));

    // Switched off while the step reports: its exit, due later in the same report, comes once.
    auto taking_a_off =
        b->area_exited.connect(nullptr, [&](Area2D*) { holder->set_switched_on(false); });
    b->set_position({1000, 0});
    w->set_position({1000, 0});
    step();
    EXPECT_EQ(take(), (Events{"B-A", "A-B", "A-W"}));
}

TEST_F(PhysicsTest, ANodeRemovedWhileTheStepReportsGetsNoStrayEvents) {
    auto* a = area("A", {0, 0});
    auto* b = area("B", {5, 0}, 10, 1, 0);
    auto* c = area("C", {-5, 0}, 10, 1, 0);
    // A's first listener takes C out of the tree as soon as B enters, before C's enter is
    // reported: C must get neither its enter nor an exit.
    std::unique_ptr<Node> removed;
    auto taking_c_out = a->area_entered.connect(nullptr, [&](Area2D* o) {
        if (o == b && !removed) removed = root()->remove_child(c);
    });
    step();
    EXPECT_EQ(take(), Events{"A+B"});
    EXPECT_EQ(a->get_overlapping_areas(), std::vector<Area2D*>{b});

    // An exit still due is reported once, when its node goes before its turn.
    removed.reset();
    auto* d = area("D", {-5, 0}, 10, 1, 0);
    step();
    EXPECT_EQ(take(), Events{"A+D"});
    std::unique_ptr<Node> gone;
    auto taking_d_out = a->area_exited.connect(nullptr, [&](Area2D* o) {
        if (o == b && !gone) gone = root()->remove_child(d);
    });
    a->set_position({1000, 0});
    step();
    EXPECT_EQ(take(), (Events{"A-B", "A-D"}));
}

// A spent shot stops monitoring as its first hit is told: the other enters of that step are
// not told, nor any exit of them later; monitoring again, it hears them as new.
TEST_F(PhysicsTest, AnAreaThatStopsMonitoringWhileTheStepReportsHearsNoMoreEntersOfIt) {
    auto* shot = area("S", {0, 0}, 10, 0, 1);
    area("B", {5, 0}, 10, 1, 0);
    area("C", {-5, 0}, 10, 1, 0);
    auto spending =
        shot->area_entered.connect(nullptr, [&](Area2D*) { shot->set_monitoring(false); });
    step();
    EXPECT_EQ(take(), Events{"S+B"});
    EXPECT_EQ(shot->get_overlapping_areas().size(), 1u);
    step();
    EXPECT_EQ(take(), Events{"S-B"});
    step();
    EXPECT_EQ(take(), Events{});

    spending.disconnect();
    shot->set_monitoring(true);
    step();
    EXPECT_EQ(take(), (Events{"S+B", "S+C"}));
}

TEST_F(PhysicsTest, ANodeMadeWhileTheStepReportsHearsNothingOfTheOneBefore) {
    auto* a = area("A", {0, 0});
    auto* b = area("B", {5, 0}, 10, 1, 0);
    auto* c = area("C", {-5, 0}, 10, 1, 0);
    // As B enters, A's listener frees C, its enter still due, and makes E in its place, where
    // E takes what the world kept of C: C's enter must not be told as E's.
    Area2D* e = nullptr;
    auto replacing_c = a->area_entered.connect(nullptr, [&](Area2D* o) {
        if (o != b || e) return;
        root()->remove_child(c);
        e = area("E", {-5, 0}, 10, 1, 0);
    });
    step();
    EXPECT_EQ(take(), Events{"A+B"});
    step();
    EXPECT_EQ(take(), Events{"A+E"});
}

TEST_F(PhysicsTest, ShapesOverlapByTheirExactGeometry) {
    struct Case {
        const char* what = "";
        Shape2D a;
        double a_rotation = 0;
        Shape2D b;
        Vector2 b_at;
        bool overlap = false;
    } cases[] = {
        {"circles apart", Shape2D::circle(10), 0, Shape2D::circle(10), {20.5, 0}, false},
        {"circles crossing", Shape2D::circle(10), 0, Shape2D::circle(10), {19.5, 0}, true},
        {"circle off a box corner",
         Shape2D::rectangle({20, 20}),
         0,
         Shape2D::circle(5),
         {14, 14},
         false},
        {"circle on a box side",
         Shape2D::rectangle({20, 20}),
         0,
         Shape2D::circle(5),
         {14, 0},
         true},
        {"circle inside a box",
         Shape2D::rectangle({100, 100}),
         0,
         Shape2D::circle(5),
         {10, 10},
         true},
        {"boxes apart",
         Shape2D::rectangle({20, 20}),
         0,
         Shape2D::rectangle({20, 20}),
         {21, 0},
         false},
        {"turned box reaches",
         Shape2D::rectangle({20, 20}),
         std::numbers::pi / 4,
         Shape2D::rectangle({2, 2}),
         {14, 0},
         true},
        {"turned box misses its bounding box corner",
         Shape2D::rectangle({20, 20}),
         std::numbers::pi / 4,
         Shape2D::circle(1),
         {12, 12},
         false},
    };
    for (const auto& c : cases) {
        auto* a = make<Area2D>("A", {0, 0}, c.a);
        a->set_rotation(c.a_rotation);
        auto* b = make<StaticBody2D>("B", c.b_at, c.b);
        step();
        EXPECT_EQ(a->overlaps(b), c.overlap) << c.what;
        a->queue_free();
        b->queue_free();
        step();
        take();
    }
}

TEST_F(PhysicsTest, LargeAreasMeetSmallOnesBothWays) {
    // Many small bodies set the grid's cells; one huge area sees the far ones, and small areas
    // see a huge body.
    for (int i = 0; i < 20; ++i) body("Small body", {i * 100.0, 0}, 8);
    auto* range = area("Range", {1000, 0}, 500, 0, 1);
    auto* small = area("Small", {-3000, 0}, 8, 0, 2);
    auto* huge = body("Huge", {-3000, 600}, 700, 2);
    step();
    EXPECT_EQ(range->get_overlapping_bodies().size(), 11u);  // the bodies at 500 to 1500
    EXPECT_EQ(small->get_overlapping_bodies(), std::vector<PhysicsBody2D*>{huge});
}

TEST_F(PhysicsTest, KinematicBodySlidesAlongWalls) {
    auto* floor = make<StaticBody2D>("Floor", {500, 110}, Shape2D::rectangle({1000, 20}), 1, 0);
    auto* wall = make<StaticBody2D>("Wall", {210, 0}, Shape2D::rectangle({20, 400}), 1, 0);
    auto* mover = make<KinematicBody2D>("Mover", {0, 90}, Shape2D::circle(10), 0, 1);
    (void)floor;
    (void)wall;
    // Pressed down into the floor while going right: it slides along it and keeps its speed.
    Vector2 v;
    for (int i = 0; i < 30; ++i) v = mover->move_and_slide({120, 300});
    EXPECT_NEAR(mover->get_position().y, 90.0, 1e-6);
    EXPECT_NEAR(mover->get_position().x, 60.0, 1e-6);
    EXPECT_EQ(v, Vector2(120, 0));
    ASSERT_TRUE(mover->is_on_wall());
    EXPECT_EQ(mover->get_slide_normals()[0], Vector2(0, -1));

    // Fast into the corner: stopped by both walls, never through them.
    for (int i = 0; i < 60; ++i) v = mover->move_and_slide({3000, 3000});
    EXPECT_NEAR(mover->get_position().x, 190.0, 1e-6);
    EXPECT_NEAR(mover->get_position().y, 90.0, 1e-6);
    EXPECT_EQ(v, Vector2(0, 0));

    // A mask that misses the walls' layer goes through.
    mover->set_collision_mask(2);
    for (int i = 0; i < 60; ++i) mover->move_and_slide({600, 0});
    EXPECT_GT(mover->get_position().x, 500.0);
}

namespace {

// The global transform as the product of the transforms up the chain of 2D nodes.
Transform2D chained(const CanvasItem* item) {
    Transform2D t;
    for (const Node* n = item; n; n = n->get_parent()) {
        const auto* i = dynamic_cast<const CanvasItem*>(n);
        if (!i) break;
        t = i->get_transform() * t;
    }
    return t;
}

}  // namespace

TEST_F(PhysicsTest, ShapesAndTheItemsBelowThemFollowEveryChangeAbove) {
    // A shape works its global transform out on ask, and a moved parent visits it only when
    // items below it keep theirs: each change must still reach every item in the chain.
    auto* group = root()->add_new<Node2D>("G");
    auto* owner = group->add_new<StaticBody2D>("B");
    auto* shape = owner->add_new<CollisionShape2D>();
    auto* mark = shape->add_new<Node2D>("Mark");
    auto* deep = mark->add_new<Node2D>("Deep");
    std::unique_ptr<Node> held_mark;

    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"group moves",
         [&] {
             group->set_position({10, 20});
         }},
        {"owner turns", [&] { owner->set_rotation(0.5); }},
        {"shape scales",
         [&] {
             shape->set_scale({2, 2});
         }},
        {"mark moves",
         [&] {
             mark->set_position({3, 4});
         }},
        {"group moves again",
         [&] {
             group->translate({-7, 1});
         }},
        {"items below the shape taken out", [&] { held_mark = shape->remove_child(mark); }},
        {"group moves with nothing below the shape",
         [&] {
             group->set_position({0, 50});
         }},
        {"items below the shape put back", [&] { shape->add_child(std::move(held_mark)); }},
        {"group turns", [&] { group->set_rotation(-1.0); }},
        {"owner re-parented to the root", [&] { root()->add_child(group->remove_child(owner)); }},
        {"group moves, no longer above",
         [&] {
             group->set_position({900, 900});
         }},
        {"owner moves",
         [&] {
             owner->set_position({-5, 5});
         }},
    };
    for (const auto& c : changes) {
        // Read everything first, so that kept transforms are up to date when the change comes.
        for (const CanvasItem* item :
             std::initializer_list<const CanvasItem*>{owner, shape, mark, deep})
            if (item->is_inside_tree()) (void)item->get_global_transform();
        c.apply();
        for (const CanvasItem* item :
             std::initializer_list<const CanvasItem*>{owner, shape, mark, deep}) {
            if (!item->is_inside_tree()) continue;
            const Transform2D want = chained(item), got = item->get_global_transform();
            EXPECT_NEAR(got.origin.x, want.origin.x, 1e-9) << c.what << ": " << item->get_name();
            EXPECT_NEAR(got.origin.y, want.origin.y, 1e-9) << c.what << ": " << item->get_name();
            EXPECT_NEAR(got.x.x, want.x.x, 1e-9) << c.what << ": " << item->get_name();
            EXPECT_NEAR(got.x.y, want.x.y, 1e-9) << c.what << ": " << item->get_name();
        }
    }
}
