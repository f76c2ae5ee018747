/*
 * Checks the life of nodes in a running tree: the order of their hooks, lookup by path, groups,
 * deferred freeing and scene changes. Nodes are owned through unique_ptr, so adding a child hands
 * it to its parent and removing it hands it back. Deletions and scene changes are only requested
 * at the call and take effect when the test calls step(). Handles watch a node without keeping it
 * alive, which lets a test ask whether it is gone after its raw pointer has become useless.
 */
#include "engine/core/node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/engine_fixture.h"
#include "support/signal_spy.h"
#include "support/spy.h"

using engine::Handle;
using engine::Node;
using test_support::Journal;

namespace {

// Records its hooks in a shared journal.
class Traced : public Node {
public:
    // The journal is borrowed, so it must be there whenever one of the hooks runs.
    Traced(std::string name, Journal* j) : Node(std::move(name)), j_(j) {}

protected:
    void _enter_tree() override { j_->add("enter " + get_name()); }
    void _ready() override { j_->add("ready " + get_name()); }
    void _exit_tree() override { j_->add("exit " + get_name()); }

private:
    Journal* j_;
};

}  // namespace

class NodeTest : public test_support::EngineTest {
protected:
    Journal j;
};

TEST_F(NodeTest, EnterGoesParentFirstAndReadyChildrenFirst) {
    // The whole branch is built before it joins the tree, so no hook runs until the last line adds
    // it. All eight entries then come from that one call, and no ready comes before the last
    // enter.
    auto parent = std::make_unique<Traced>("P", &j);
    auto* a = parent->add_new<Traced>("A", &j);
    a->add_new<Traced>("A1", &j);
    parent->add_new<Traced>("B", &j);
    root()->add_child(std::move(parent));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"enter P", "enter A", "enter A1", "enter B",
                                                   "ready A1", "ready A", "ready B", "ready P"}));
}

TEST_F(NodeTest, ExitGoesChildrenFirstAndReadyRunsOnce) {
    auto* p = root()->add_new<Traced>("P", &j);
    p->add_new<Traced>("A", &j);
    p->add_new<Traced>("B", &j);
    // Drops the enter and ready entries made while building, so only the exits are compared.
    j.clear();
    // The returned pointer owns the branch. Dropping it would free the nodes and leave nothing to
    // add again below.
    auto detached = root()->remove_child(p);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"exit B", "exit A", "exit P"}));
    EXPECT_FALSE(detached->is_inside_tree());
    j.clear();
    root()->add_child(std::move(detached));
    // The nodes enter a second time, but no ready entries follow: that hook ran on the first entry
    // and is not repeated.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"enter P", "enter A", "enter B"}));
}

TEST_F(NodeTest, FindsNodesByPath) {
    auto* main = root()->add_new<Node>("Main");
    auto* ui = main->add_new<Node>("UI");
    auto* hud = ui->add_new<Node>("HUD");
    auto* timer = main->add_new<Node>("Timer");
    EXPECT_EQ(main->get_node_or_null("UI/HUD"), hud);
    // Each ".." climbs one parent: from HUD to UI, then to Main, whose child Timer is.
    EXPECT_EQ(hud->get_node_or_null("../../Timer"), timer);
    EXPECT_EQ(hud->get_node_or_null("/root/Main/UI"), ui);
    EXPECT_EQ(hud->get_node_or_null("."), hud);
    EXPECT_EQ(main->get_node_or_null("UI/Missing"), nullptr);
    // An absolute path has to begin with the root's own name, even when the rest of it matches a
    // node.
    EXPECT_EQ(main->get_node_or_null("/elsewhere/Main"), nullptr);
    EXPECT_EQ(hud->get_path(), "/root/Main/UI/HUD");
    EXPECT_EQ(main->find_child("HUD"), hud);
    // False keeps the search to direct children, and HUD is a grandchild of Main.
    EXPECT_EQ(main->find_child("HUD", false), nullptr);

    // Gives null as well for a missing node, but also leaves a line in the log.
    EXPECT_EQ(main->get_node("Nope"), nullptr);
    EXPECT_TRUE(eng().log().captured("Node not found: \"Nope\""));
}

TEST_F(NodeTest, QueueFreeWaitsForTheEndOfTheStep) {
    auto* n = root()->add_new<Node>("Doomed");
    Handle<Node> h(n);
    test_support::SignalSpy exited(n->tree_exited);
    n->queue_free();
    n->queue_free();  // twice is harmless
    // The node stays usable for the rest of the step, so code still running with a pointer to it
    // does not lose it midway.
    EXPECT_TRUE(h.is_valid());
    EXPECT_TRUE(n->is_queued_for_deletion());
    step();
    EXPECT_FALSE(h.is_valid());
    // Two requests lead to a single exit. The count lives in the spy, so it can be read after the
    // node is gone.
    EXPECT_EQ(exited.count(), 1u);
}

TEST_F(NodeTest, RemoveChildDetachesWithoutFreeingAndMoveChildReorders) {
    auto* p = root()->add_new<Node>("P");
    auto* a = p->add_new<Node>("A");
    auto* b = p->add_new<Node>("B");
    auto* c = p->add_new<Node>("C");
    // The children go from A, B, C to C, A, B, which shifts B from index 1 to 2.
    p->move_child(c, 0);
    EXPECT_EQ(p->get_children(), (std::vector<Node*>{c, a, b}));
    EXPECT_EQ(b->get_index(), 2);
    Handle<Node> hb(b);
    auto owned = p->remove_child(b);
    EXPECT_TRUE(hb.is_valid());
    EXPECT_EQ(owned->get_parent(), nullptr);
    EXPECT_EQ(p->get_child_count(), 2u);
    // The caller was the only owner left, so this frees the node. From here b dangles and only the
    // handle may be asked.
    owned.reset();
    EXPECT_FALSE(hb.is_valid());
}

TEST_F(NodeTest, GroupsFollowTreeMembership) {
    auto* a = root()->add_new<Node>("A");
    a->add_to_group("enemies");
    auto loose = std::make_unique<Node>("B");
    loose->add_to_group("enemies");
    // B has already joined the group but is outside the tree, so the tree does not list it until
    // it is added below.
    EXPECT_EQ(tree().get_nodes_in_group("enemies"), (std::vector<Node*>{a}));
    auto* b = root()->add_child(std::move(loose));
    EXPECT_EQ(tree().get_nodes_in_group("enemies"), (std::vector<Node*>{a, b}));
    a->remove_from_group("enemies");
    EXPECT_EQ(tree().get_first_node_in_group("enemies"), b);
    b->queue_free();
    step();
    EXPECT_TRUE(tree().get_nodes_in_group("enemies").empty());
}

TEST_F(NodeTest, QueueFreeOutsideTheTreeFreesOnEntering) {
    auto loose = std::make_unique<Node>("Loose");
    Handle<Node> h(loose.get());
    // There is no tree yet whose step could carry this out, so the node has to remember the
    // request until it enters one.
    loose->queue_free();
    EXPECT_TRUE(h.is_valid());
    root()->add_child(std::move(loose));
    step();
    EXPECT_FALSE(h.is_valid());
}

TEST_F(NodeTest, ServicesStayAcrossSceneChanges) {
    auto* service = tree().add_service(std::make_unique<Node>("App"));
    eng().scenes().add("first", [] { return std::make_unique<Node>("First"); });
    // Registered under a full resource path but asked for below as "second", so a scene can also
    // be found by its file's bare name.
    eng().scenes().add("res://second.tscn", [] { return std::make_unique<Node>("Second"); });
    ASSERT_EQ(tree().change_scene("first"), engine::Error::OK);
    EXPECT_EQ(tree().current_scene(), nullptr);  // changes at the end of the step
    step();
    ASSERT_NE(tree().current_scene(), nullptr);
    EXPECT_EQ(tree().current_scene()->get_name(), "First");
    // Follows the first scene so that the check after the next change proves it was freed and not
    // merely detached.
    Handle<Node> first(tree().current_scene());

    ASSERT_EQ(tree().change_scene("second"), engine::Error::OK);
    step();
    EXPECT_FALSE(first.is_valid());
    EXPECT_EQ(tree().current_scene()->get_name(), "Second");
    EXPECT_EQ(tree().service("App"), service);
    // Looking up by type gives the service even though the current scene is a Node too.
    EXPECT_EQ(tree().service<Node>(), service);
    EXPECT_EQ(root()->get_child(0), service);  // services come before the scene

    // An unknown name is refused at the call and leaves no change pending, so the step after it
    // keeps the second scene.
    EXPECT_EQ(tree().change_scene("nowhere"), engine::Error::NOT_FOUND);
    step();
    EXPECT_EQ(tree().current_scene()->get_name(), "Second");
}
