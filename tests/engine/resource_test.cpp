#include "engine/io/resource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/engine_fixture.h"

namespace {

struct Weapon : engine::Resource {
    std::string name;
    std::shared_ptr<Weapon> upgrades_into;
};

// The temporary stream closes at the end of its statement, so the text is on disk before the
// caller asks the loader for it.
void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace

class ResourceTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        eng().resources().add_json_type("Weapon",
                                        [](const engine::Dictionary& d, engine::ResourceLoader& l) {
                                            auto w = std::make_shared<Weapon>();
                                            w->name = d.get("name").as_string();
                                            const auto& next = d.get("upgrades_into").as_string();
                                            // A weapon without a successor leaves the field out,
                                            // as b.json does below. That reads as an empty string
                                            // and the link stays null.
                                            if (!next.empty())
                                                w->upgrades_into = l.load_as<Weapon>(next);
                                            return w;
                                        });
    }
    std::string user_path(const std::string& rel) { return "user://" + rel; }
};

TEST_F(ResourceTest, OnePathGivesOneSharedInstance) {
    write(user_dir() / "w" / "a.json",
          R"({"type":"Weapon","name":"Rivet Gun","upgrades_into":"user://w/b.json"})");
    write(user_dir() / "w" / "b.json", R"({"type":"Weapon","name":"Rivet Gun II"})");
    auto a1 = eng().resources().load_as<Weapon>(user_path("w/a.json"));
    auto a2 = eng().resources().load_as<Weapon>(user_path("w/a.json"));
    auto b = eng().resources().load_as<Weapon>(user_path("w/b.json"));
    ASSERT_TRUE(a1);
    // Compares pointers, so two equal copies would fail here. The link inside a.json must lead to
    // the same object as loading b.json directly.
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(a1->upgrades_into, b);
    EXPECT_EQ(b->resource_path(), "user://w/b.json");
    a1->name = "changed";  // seen by every holder
    EXPECT_EQ(a2->name, "changed");
}

TEST_F(ResourceTest, FailuresAreLoggedAndRetried) {
    EXPECT_EQ(eng().resources().load(user_path("missing.json")), nullptr);
    EXPECT_TRUE(eng().log().captured("Cannot load \"user://missing.json\""));
    // The same path that just failed now has a file. The load succeeds only if the earlier failure
    // was not remembered.
    write(user_dir() / "missing.json", R"({"type":"Weapon","name":"Late"})");
    auto later = eng().resources().load_as<Weapon>(user_path("missing.json"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->name, "Late");

    // Two further ways to fail: text that breaks off before a value, then well-formed JSON whose
    // type nobody registered.
    write(user_dir() / "bad.json", R"({"type":"Weapon", "name": )");
    EXPECT_EQ(eng().resources().load(user_path("bad.json")), nullptr);
    write(user_dir() / "odd.json", R"({"type":"Spoon"})");
    EXPECT_EQ(eng().resources().load(user_path("odd.json")), nullptr);
    EXPECT_TRUE(eng().log().captured("unknown resource type \"Spoon\""));
}

TEST_F(ResourceTest, AFileThatNamesItselfIsRefused) {
    // The parser asks for loop.json while loop.json is still being built. The inner request gives
    // null and the outer one completes, so the weapon loads and loses just its link.
    write(user_dir() / "loop.json",
          R"({"type":"Weapon","name":"Loop","upgrades_into":"user://loop.json"})");
    auto w = eng().resources().load_as<Weapon>(user_path("loop.json"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->upgrades_into, nullptr);
    EXPECT_TRUE(eng().log().captured("refers to itself"));
}

TEST_F(ResourceTest, FieldsHoldPathsOrInlineObjects) {
    write(user_dir() / "w" / "shared.json", R"({"type":"Weapon","name":"Shared"})");
    auto& loader = eng().resources();
    auto by_path = loader.load_field_as<Weapon>(engine::Variant("user://w/shared.json"), "test");
    ASSERT_TRUE(by_path);
    EXPECT_EQ(by_path, loader.load_as<Weapon>("user://w/shared.json"));

    engine::Dictionary inline_weapon{{"type", "Weapon"}, {"name", "Own"}};
    auto own1 = loader.load_field_as<Weapon>(engine::Variant(inline_weapon), "holder a");
    auto own2 = loader.load_field_as<Weapon>(engine::Variant(inline_weapon), "holder b");
    ASSERT_TRUE(own1 && own2);
    EXPECT_NE(own1, own2);  // built for each holder, not cached
    EXPECT_EQ(own1->name, "Own");
    EXPECT_TRUE(own1->resource_path().empty());

    // Null and an empty string both mean "no resource", which is not an error. The second argument
    // is a label that begins the log messages, so its absence from the log shows that nothing was
    // reported.
    EXPECT_EQ(loader.load_field(engine::Variant(), "none"), nullptr);
    EXPECT_EQ(loader.load_field(engine::Variant(""), "none"), nullptr);
    EXPECT_FALSE(eng().log().captured("none"));
    EXPECT_EQ(loader.load_field(engine::Variant(3.0), "a number"), nullptr);
    EXPECT_TRUE(eng().log().captured("a number: a resource is a path or an object"));
    EXPECT_EQ(loader.load_field(engine::Variant(engine::Dictionary{{"type", "Spoon"}}), "spoon"),
              nullptr);
    EXPECT_TRUE(eng().log().captured("spoon: unknown resource type \"Spoon\""));
}
