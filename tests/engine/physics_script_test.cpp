// A scripted scene that pins what the areas hear, step by step, in order: moves of objects, of
// their parents and of their shapes, turns and scales up a deep tree, re-parenting, freeing,
// nodes leaving and coming back, layers, masks and switches. "|" splits what a change reports
// at once from what the next step reports.
#include <map>
#include <numbers>
#include <set>

#include "support/physics_fixture.h"

using namespace engine;

using test_support::PhysicsTest;

namespace {

// Adds nodes without a shape to the fixture, so a test can build chains of parents whose moves,
// turns and scales reach the shapes below them.
class PhysicsScriptTest : public PhysicsTest {
protected:
    Node2D* group(Node* parent, const std::string& name, Vector2 at) {
        auto* g = parent->add_new<Node2D>(name);
        g->set_position(at);
        return g;
    }
};

}  // namespace

// The stages run on one scene and build on each other: every expected list holds only for the
// state the stages before it left behind, so adding, removing or swapping a stage changes what the
// later ones must expect.
TEST_F(PhysicsScriptTest, EveryKindOfChangeReportsTheSameEventsInTheSameOrder) {
    // G/A/Arm/T: an area with an arm carrying a box area; K a body beside A; S a large area
    // seeing layers 1 and 2; W a wall on layer 2; P a plain area far off.
    Node2D* g = group(root(), "G", {0, 0});
    auto* a = make_under<Area2D>(g, "A", {0, 0}, Shape2D::circle(10));
    Node2D* arm = group(a, "Arm", {30, 0});
    auto* t = make_under<Area2D>(arm, "T", {0, 0}, Shape2D::rectangle({10, 10}));
    // K sits 15 from A with radii of 10 and 8, so the two overlap from the start. With a mask of 0
    // on a body, K is only ever the seen side of an event.
    auto* k = make_under<KinematicBody2D>(g, "K", {0, 15}, Shape2D::circle(8), 1, 0);
    auto* s = make<Area2D>("S", {200, 0}, Shape2D::circle(25), 1, 0b11);
    auto* w = make<StaticBody2D>("W", {200, 25}, Shape2D::rectangle({60, 10}), 0b10, 0);
    auto* p = area("P", {1000, 1000});
    // Carries G's subtree from the stage that takes it out to the one that puts it back. It owns
    // the nodes meanwhile, which keeps g, a and k valid between the two.
    std::unique_ptr<Node> held;

    struct Stage {
        const char* what;
        std::function<void()> change;
        Events expected;
    } stages[] = {
        {"start", [] {}, {"A+K", "S+W"}},
        {"still", [] {}, {}},
        {"parent moves",
         [&] {
             // A comes to 30 from S, within 25 + 10, and T lands on S's centre. K stays just
             // outside: it is about 33.5 away, and the radii add up to 33.
             g->set_position({170, 0});
         },
         {"A+S", "T+S", "S+A", "S+T"}},
        {"parent turns", [&] { g->set_rotation(std::numbers::pi / 2); }, {"T-S", "S-T"}},
        {"arm scales",
         [&] {
             // After the quarter turn T is centred at (170, 30). At three times its size its
             // nearest corner is (185, 15), about 21 from S's centre and so within 25; unscaled,
             // it was about 35 away.
             arm->set_scale({3, 3});
         },
         {"T+S", "S+T"}},
        {"child and parent move in one frame",
         [&] {
             // G is turned by a quarter, so A's own (0, 40) points left in the world: A ends at
             // (120, 0), while K, a child of G and not of A, goes to (145, 0). That parts A from K
             // as well as from S.
             a->set_position({0, 40});
             g->set_position({160, 0});
         },
         {"A-K", "A-S", "T-S", "S-A", "S-T"}},
        {"parent and child move in one frame",
         [&] {
             g->set_position({200, -60});
             a->set_position({0, 0});
         },
         {"A+K", "T+S", "S+T"}},
        {"shape moves inside its object",
         [&] {
             // Only the shape goes, not T. Arm's scale of 3 and G's quarter turn make the offset
             // of 200 down into 600 to the left, which leaves the shape at (-400, -30).
             t->get_shapes()[0]->set_position({0, 200});
         },
         {"T-S", "S-T"}},
        {"shape grows",
         [&] { t->get_shapes()[0]->set_shape(Shape2D::circle(210)); },
         {"A+T", "T+A", "T+K", "T+S", "S+T"}},
        {"shape switched off",
         [&] { t->get_shapes()[0]->set_disabled(true); },
         {"A-T", "T-A", "T-K", "T-S", "S-T"}},
        {"shape switched on",
         [&] { t->get_shapes()[0]->set_disabled(false); },
         {"A+T", "T+A", "T+K", "T+S", "S+T"}},
        {"global position under a turned, scaled parent",
         [&] {
             // This places the node, not its shape: the shape still hangs 600 to the left, at
             // (400, 1000). Its radius of 210 counts as 630 under the scale, so it reaches P 600
             // away and loses everything near S.
             t->set_global_position({1000, 1000});
         },
         {"A-T", "T-A", "T-K", "T-S", "S-T", "T+P", "P+T"}},
        {"re-parented under S",
         [&] {
             // Taking T out reports its exits at once, before the bar. Under S it has neither turn
             // nor scale above it, so its shape lands at (100, 0) with a plain radius of 210. T
             // also counts as newly entered, which is why it now comes last in the order.
             auto moved = arm->remove_child(t);
             events.push_back("|");
             t->set_position({-100, -200});
             s->add_child(std::move(moved));
         },
         {"T-P", "P-T", "|", "A+T", "S+T", "T+A", "T+K", "T+S"}},
        {"moved and back in one frame",
         [&] {
             // Both nodes end where they began, so the places passed through within the frame must
             // leave no trace in the events.
             a->set_position({500, 500});
             g->set_position({-500, 0});
             g->set_position({200, -60});
             a->set_position({0, 0});
         },
         {}},
        {"layer changes", [&] { w->set_collision_layer(0b01); }, Events{"T+W"}},
        {"mask changes", [&] { s->set_collision_mask(0b10); }, {"S-W", "S-T"}},
        {"monitorable off", [&] { a->set_monitorable(false); }, Events{"T-A"}},
        {"monitoring off",
         [&] {
             // With a mask of 0b10 S already sees nothing, as W and T are both on layer 1 by now,
             // so switching it off has no exits to tell. The mask is widened while S is off and
             // shows its effect only in the next stage.
             s->set_monitoring(false);
             s->set_collision_mask(0b11);
         },
         {}},
        {"monitoring and monitorable on",
         [&] {
             s->set_monitoring(true);
             a->set_monitorable(true);
         },
         {"S+W", "S+T", "T+A"}},
        {"hidden parent changes nothing", [&] { g->hide(); }, {}},
        {"second shape on a far area",
         [&] {
             // Under P at (1000, 1000) this puts the new shape at (210, 0), inside S and T,
             // although P's first shape stays far off. One pair of touching shapes is enough for
             // the owners to overlap.
             p->add_new<CollisionShape2D>(Shape2D::circle(10))->set_position({-790, -1000});
         },
         {"S+P", "P+S", "P+T", "T+P"}},
        {"taken out with its subtree",
         [&] {
             held = root()->remove_child(g);
             events.push_back("|");
         },
         {"A-K", "T-K", "A-T", "T-A", "|"}},
        {"moved while out, back in elsewhere",
         [&] {
             // The position is set with no parent above, so it must be read against P once G is
             // back: G lands at (1000, 980), still with its quarter turn. A and K meet again as
             // new, since their exit was told when they left.
             static_cast<Node2D*>(held.get())->set_position({0, -20});
             p->add_child(std::move(held));
         },
         Events{"A+K"}},
        {"new area under a moved parent",
         [&] {
             // G goes to (200, 0) in the world, and its turn puts L at (180, 0). L is made after
             // the move and must still start from the moved place: it meets K 5 away but not A,
             // which is 20 away with radii adding up to 15.
             g->set_position({-800, -1000});
             make_under<Area2D>(g, "L", {0, 20}, Shape2D::circle(5));
         },
         {"S+A", "S+K", "S+L", "P+A", "T+A", "T+K", "T+L", "A+S", "A+P", "A+T", "L+S", "L+T",
          "L+K"}},
        {"freed", [&] { k->queue_free(); }, {"S-K", "T-K", "A-K", "L-K"}},
        {"freed seer",
         [&] { s->queue_free(); },
         {"S-T", "P-T", "T-S", "T-W", "T-P", "T-A", "T-L", "A-T", "L-T", "S-W", "S-P", "S-A", "S-L",
          "P-S", "A-S", "L-S"}},
        {"everything apart",
         [&] {
             g->set_position({5000, 5000});
         },
         {"P-A", "A-P"}},
    };
    // What a change reports at once and what the step reports land in the same list, in that
    // order; only the stages that push a bar tell them apart.
    for (auto& stage : stages) {
        stage.change();
        step();
        EXPECT_EQ(take(), stage.expected) << stage.what;
    }
}

namespace {

// The placed shape worked out from the nodes alone: the product of the transforms up the chain
// of 2D nodes.
ShapeGeometry placed_from_nodes(const CollisionShape2D* shape) {
    Transform2D t;
    for (const Node* n = shape; n; n = n->get_parent()) {
        const auto* item = dynamic_cast<const CanvasItem*>(n);
        if (!item) break;
        // The parent's transform goes on the left, as the walk climbs: for a shape in T under Arm
        // the product grows to Arm * T * shape. The first pass takes the shape's own transform,
        // and the first node that is not a 2D item ends the chain.
        t = item->get_transform() * t;
    }
    return shape->get_shape().placed(t);
}

// The answer the world is held to, worked out with no grid and no kept state. It has a direction:
// sees(a, b) may differ from sees(b, a). It doesn't check the tree, so callers must ask only about
// nodes inside it.
bool sees(const Area2D* seer, const CollisionObject2D* other) {
    if (seer == other || !seer->is_monitoring() ||
        !(seer->get_collision_mask() & other->get_collision_layer()))
        return false;
    // Only areas can be unmonitorable; a body is seen whenever layer and mask agree. The is_area()
    // test is also what makes the cast valid.
    if (other->is_area() && !static_cast<const Area2D*>(other)->is_monitorable()) return false;
    for (const CollisionShape2D* a : seer->get_shapes()) {
        if (a->is_disabled()) continue;
        for (const CollisionShape2D* b : other->get_shapes()) {
            if (!b->is_disabled() && shapes_overlap(placed_from_nodes(a), placed_from_nodes(b)))
                return true;
        }
    }
    return false;
}

}  // namespace

// Random changes are applied in frames, and after each step three accounts must agree for every
// area: what the nodes imply, what the world lists and what the events add up to. The order of
// events is left to the scripted test.
TEST_F(PhysicsScriptTest, RandomChangesAlwaysMatchWhatTheNodesSay) {
    RandomNumberGenerator& rng = eng().rng();
    auto spot = [&] { return Vector2(rng.randf_range(-80, 80), rng.randf_range(-80, 80)); };
    auto any_shape = [&] {
        return rng.chance(0.5)
                   ? Shape2D::circle(rng.randf_range(5, 40))
                   : Shape2D::rectangle({rng.randf_range(5, 60), rng.randf_range(5, 60)});
    };

    std::vector<Node2D*> groups;
    std::vector<CollisionObject2D*> objects;
    std::vector<CollisionShape2D*> shapes;
    for (int i = 0; i < 8; ++i) {
        // The first group always goes under the root, and testing for empty first keeps the modulo
        // from dividing by zero. Later groups mostly nest, which gives chains of several parents.
        Node* parent =
            groups.empty() || rng.chance(0.3) ? root() : groups[rng.randi() % groups.size()];
        groups.push_back(group(parent, "G" + std::to_string(i), spot()));
    }
    for (int i = 0; i < 40; ++i) {
        Node* parent = rng.chance(0.2) ? root() : groups[rng.randi() % groups.size()];
        // Some objects hang below other objects, so that moving or removing one carries along
        // another with overlaps of its own.
        if (!objects.empty() && rng.chance(0.15)) parent = objects[rng.randi() % objects.size()];
        const std::string name = "O" + std::to_string(i);
        // Values run from 0 to 3 over two layer bits: a layer of 0 is seen by nobody, and a mask
        // of 0 sees nothing.
        const auto layer = static_cast<uint32_t>(rng.randi_range(0, 3));
        const auto mask = static_cast<uint32_t>(rng.randi_range(0, 3));
        CollisionObject2D* o;
        switch (i % 3) {
            case 0: o = make_under<Area2D>(parent, name, spot(), any_shape(), layer, mask); break;
            case 1:
                o = make_under<StaticBody2D>(parent, name, spot(), any_shape(), layer, 0);
                break;
            default: o = make_under<KinematicBody2D>(parent, name, spot(), any_shape(), layer, 0);
        }
        objects.push_back(o);
        if (rng.chance(0.3)) o->add_new<CollisionShape2D>(any_shape())->set_position(spot() * 0.2);
        for (CollisionShape2D* s : o->get_shapes()) shapes.push_back(s);
    }
    // Plain pointers stay valid through the whole run because nothing here is freed: a node taken
    // out is owned by held. Such nodes can still be drawn and changed while out of the tree.
    std::vector<Node2D*> movable(groups.begin(), groups.end());
    movable.insert(movable.end(), objects.begin(), objects.end());
    movable.insert(movable.end(), shapes.begin(), shapes.end());
    std::vector<std::unique_ptr<Node>> held;

    // What each area heard, applied: it must equal what the world says it overlaps.
    std::map<std::string, std::set<std::string>> heard;
    // Splits an event at its first sign: "O3-O12" takes O12 from what O3 has heard. This relies on
    // names being unique and free of + and -. A repeated enter or an exit without an enter fails
    // here, even where the final sets would match.
    auto apply_events = [&] {
        for (const std::string& e : take()) {
            const size_t at = e.find_first_of("+-");
            auto& set = heard[e.substr(0, at)];
            const std::string other = e.substr(at + 1);
            if (e[at] == '+') {
                EXPECT_TRUE(set.insert(other).second) << "entered twice: " << e;
            } else {
                EXPECT_EQ(set.erase(other), 1u) << "left without entering: " << e;
            }
        }
    };

    for (int frame = 0; frame < 300; ++frame) {
        const int changes = static_cast<int>(rng.randi_range(0, 6));
        for (int c = 0; c < changes; ++c) {
            Node2D* n = movable[rng.randi() % movable.size()];
            auto* object = dynamic_cast<CollisionObject2D*>(n);
            auto* area = dynamic_cast<Area2D*>(n);
            auto* shape = dynamic_cast<CollisionShape2D*>(n);
            switch (rng.randi_range(0, 9)) {
                case 0: n->set_position(spot()); break;
                case 1: n->translate(spot() * 0.1); break;
                case 2: n->set_rotation(rng.randf_range(-3, 3)); break;
                case 3: {
                    // Even scales, mirrored or not: a box under an uneven scale and a turn is
                    // skewed, which the exact tests do not take.
                    const double k = rng.randf_range(0.5, 2);
                    n->set_scale({rng.chance(0.3) ? -k : k, k});
                    break;
                }
                case 4:
                    if (shape) shape->set_shape(any_shape());
                    if (shape && rng.chance(0.5)) shape->set_disabled(!shape->is_disabled());
                    break;
                case 5:
                    if (object)
                        object->set_collision_layer(static_cast<uint32_t>(rng.randi_range(0, 3)));
                    if (area)
                        area->set_collision_mask(static_cast<uint32_t>(rng.randi_range(0, 3)));
                    break;
                case 6:
                    if (area) area->set_monitoring(!area->is_monitoring());
                    if (area && rng.chance(0.5)) area->set_monitorable(!area->is_monitorable());
                    break;
                case 7: {
                    // Re-parented under a group that is not below it, keeping its place or not.
                    if (shape || !n->is_inside_tree()) break;
                    Node2D* to = groups[rng.randi() % groups.size()];
                    // Each test bars a move that can't be made: under itself, under its own
                    // descendant, which would close a loop, or into a subtree that is out of the
                    // tree at the moment.
                    if (n == to || n->is_ancestor_of(to) || !to->is_inside_tree()) break;
                    // Read before the removal, while the old parents still count towards it, and
                    // set again only under the new parent, against which the local transform has
                    // to be worked out.
                    const Transform2D kept = n->get_global_transform();
                    auto moved = n->get_parent()->remove_child(n);
                    to->add_child(std::move(moved));
                    if (rng.chance(0.5)) n->set_global_transform(kept);
                    break;
                }
                case 8:
                    // At most three subtrees are out at once, so most of the scene stays in play.
                    // Everything below the node goes with it and must report its exits.
                    if (n->is_inside_tree() && !shape && held.size() < 3)
                        held.push_back(n->get_parent()->remove_child(n));
                    break;
                default:
                    if (!held.empty()) {
                        Node2D* to = groups[rng.randi() % groups.size()];
                        // A target inside the tree can't belong to the held subtree, so no loop
                        // can form. If the drawn group is out, the subtree simply waits for a
                        // later draw.
                        if (to->is_inside_tree()) {
                            to->add_child(std::move(held.back()));
                            held.pop_back();
                        }
                    }
                    // sees() never looks at visibility, so a flip that changed any overlap would
                    // show as a mismatch.
                    if (rng.chance(0.3)) n->set_visible(!n->is_visible());
            }
        }
        step();
        apply_events();
        for (CollisionObject2D* o : objects) {
            auto* seer = dynamic_cast<Area2D*>(o);
            if (!seer) continue;
            std::set<std::string> want, got;
            // For an area out of the tree the wanted set stays empty, so its lists must be empty
            // and every enter it heard must have been matched by an exit.
            if (seer->is_inside_tree()) {
                for (CollisionObject2D* other : objects) {
                    if (other->is_inside_tree() && sees(seer, other))
                        want.insert(other->get_name());
                }
            }
            for (Area2D* x : seer->get_overlapping_areas()) got.insert(x->get_name());
            for (PhysicsBody2D* x : seer->get_overlapping_bodies()) got.insert(x->get_name());
            // Stops at the first mismatch, since a wrong state would carry over into later frames
            // and hide where it began. The next check is separate: the world's lists could be
            // right while an event was lost.
            ASSERT_EQ(got, want) << seer->get_name() << " at frame " << frame;
            ASSERT_EQ(heard[seer->get_name()], want) << seer->get_name() << " at frame " << frame;
        }
    }
}
