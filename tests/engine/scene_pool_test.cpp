// Instances kept for use again: handles to a kept instance go stale while connections stay, its
// nodes run `_ready` again on entering, each scene keeps its own, and the limit and a node of no
// scene are freed.
#include "engine/core/scene_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "support/engine_fixture.h"
#include "support/spy.h"

using engine::Handle;
using engine::Node;
using test_support::Journal;

namespace {

class Readied : public Node {
public:
    Readied(std::string name, Journal* j) : Node(std::move(name)), j_(j) {}

protected:
    void _ready() override { j_->add("ready " + get_name()); }

private:
    Journal* j_;
};

// An instance of `scene`: a root and one child, as a scene registry's factory makes them.
std::unique_ptr<Node> instance(const std::string& scene, Journal* j) {
    auto root = std::make_unique<Readied>("Root", j);
    root->add_new<Readied>("Child", j);
    root->set_scene_file_path(scene);
    return root;
}

}  // namespace

class ScenePoolTest : public test_support::EngineTest {
protected:
    Journal j;
    engine::ScenePool pool{2};
};

TEST_F(ScenePoolTest, AKeptInstanceStartsANewUseHandlesStaleConnectionsKept) {
    auto made = instance("a", &j);
    Node* child = made->get_child(0);
    Handle<Node> to_root(made.get()), to_child(child);
    int told = 0;
    made->tree_entered.connect(made.get(), [&told] { ++told; });
    pool.keep(std::move(made));
    EXPECT_EQ(to_root.get(), nullptr);
    EXPECT_EQ(to_child.get(), nullptr);

    std::unique_ptr<Node> again = pool.take("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_child(0), child);
    Handle<Node> new_handle(again.get());
    root()->add_child(std::move(again));
    EXPECT_EQ(told, 1);  // the instance's own connection lives on
    EXPECT_NE(new_handle.get(), nullptr);
    EXPECT_EQ(to_root.get(), nullptr);  // an old handle does not come back to life
    EXPECT_FALSE(to_root == new_handle);
}

TEST_F(ScenePoolTest, AKeptInstanceIsReadiedAgainAsANewOne) {
    root()->add_child(instance("a", &j));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"ready Child", "ready Root"}));
    j.clear();
    pool.keep(root()->remove_child(root()->get_child(0)));
    root()->add_child(pool.take("a"));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"ready Child", "ready Root"}));
}

TEST_F(ScenePoolTest, EachSceneKeepsItsOwnLastFirstUpToTheLimit) {
    auto first = instance("a", &j), second = instance("a", &j);
    Node* second_root = second.get();
    pool.keep(std::move(first));
    pool.keep(std::move(second));
    pool.keep(instance("a", &j));  // over the limit: freed
    pool.keep(instance("b", &j));
    auto plain = std::make_unique<Node>("Plain");
    Handle<Node> to_plain(plain.get());
    pool.keep(std::move(plain));  // of no scene: freed
    EXPECT_EQ(to_plain.get(), nullptr);
    EXPECT_EQ(pool.waiting(""), 0u);
    EXPECT_EQ(pool.waiting("a"), 2u);
    EXPECT_EQ(pool.waiting("b"), 1u);
    EXPECT_EQ(pool.take("a").get(), second_root);
    EXPECT_EQ(pool.take("c"), nullptr);
}
