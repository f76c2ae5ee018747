// Panels by name: scenes looked up in the registry by a folder, a sub-folder and a name, what a
// failed lookup gives, and the names that find nodes inside an instanced scene.
#include "engine/core/scene_registry.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

using namespace engine;
using test_support::EngineTest;

namespace {

// A panel whose title is a scene-unique node, with a nested scene that has its own "Title".
std::unique_ptr<Node> make_shop_panel(SceneRegistry& scenes) {
    auto panel = std::make_unique<Control>("PanelShop");
    auto* column = panel->add_new<VBoxContainer>("Content");
    auto* title = column->add_new<Label>("Title", "SHOP");
    title->set_unique_name_in_owner(true);
    auto card = scenes.instance("res://ui_widget/card.tscn");
    column->add_child(std::move(card));
    return panel;
}

}  // namespace

TEST_F(EngineTest, PanelsAreFoundByFolderAndNameAndAFailedLookupGivesNothing) {
    SceneRegistry& scenes = eng().scenes();
    int made = 0;
    scenes.add("res://ui_res/PanelShop.tscn", [&] {
        ++made;
        return make_shop_panel(eng().scenes());
    });
    scenes.add("ui_widget/card", [] {
        auto card = std::make_unique<Control>("Card");
        auto* title = card->add_new<Label>("Title", "CARD");
        title->set_unique_name_in_owner(true);
        return card;
    });

    // The panel manager joins its folder, a sub-folder and the name.
    auto scene = scenes.load(std::string("res://ui_res/") + "/" + "PanelShop" + ".tscn");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->can_instance());
    EXPECT_EQ(made, 0);  // found, not yet made
    EXPECT_EQ(scenes.load("res://ui_res//month_card/PanelShop.tscn"), nullptr);
    EXPECT_EQ(scenes.instance("res://ui_res/PanelMissing.tscn"), nullptr);

    auto a = scene->instance();
    auto b = scene->instance();
    EXPECT_EQ(made, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->get_scene_file_path(), "ui_res/PanelShop");
    Node* panel = root()->add_child(std::move(a));

    // "%Title" is the panel's own title, from anywhere in the panel; the card's nodes answer
    // for the card.
    Node* title = panel->get_node_or_null("%Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(static_cast<Label*>(title)->get_text(), "SHOP");
    EXPECT_EQ(panel->get_node_or_null("Content")->get_node_or_null("%Title"), title);
    Node* card = panel->find_child("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->get_scene_file_path(), "ui_widget/card");
    EXPECT_EQ(static_cast<Label*>(card->get_node_or_null("%Title"))->get_text(), "CARD");
    EXPECT_EQ(panel->get_node_or_null("%Title/.."), panel->get_node_or_null("Content"));
    EXPECT_EQ(panel->get_node_or_null("%Card"), nullptr);  // not marked unique

    // The first descendant with a name, depth first.
    EXPECT_EQ(panel->find_child("Title"), title);
}
