// The run-state snapshot on line 11 of the save file: the reset form, reading a stored snapshot
// back against the catalogue, and the stored paths that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/stored_paths.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "support/launch_fixture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Variant;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On bad text the
// test is marked as failed, with the text in the message, and goes on with whatever v holds.
Dictionary parse(const std::string& text) {
    Variant v;
    EXPECT_EQ(engine::json::parse(text, v), engine::Error::OK) << text;
    return v.as_dict();
}

// The tests reach the snapshot in two ways: through the save file, with lines() after a save or a
// relaunch, or directly, with read() turning a piece of JSON into the form the game holds. Writing
// is checked by storing such a result in current_run_state and serializing it again.
class StoredRunStateTest : public test_support::LaunchTest {
protected:
    // The accessors below fetch services of the launched game, so it has to be running before a
    // test body starts.
    void SetUp() override { launch(); }

    game::RunData& run() { return get<game::RunData>(); }
    game::ProgressData& progress() { return get<game::ProgressData>(); }
    game::ItemService& catalogue() { return get<game::ItemService>(); }
    std::vector<std::string> lines() { return lines_of("user/save.json"); }
    // A stored snapshot holding a run, with the given keys.
    Dictionary read(const std::string& keys) {
        // The keys are the inside of a JSON object, without braces or a trailing comma. The result
        // is only returned; a test that wants it saved assigns it to current_run_state.
        return progress().deserialize_run_state(parse(R"({"has_run_state":true,)" + keys + "}"));
    }
};

TEST_F(StoredRunStateTest, TheResetFormIsTheMarkOfNoRunAndStoresTheVersion) {
    run().add_weapon(catalogue().weapons[0]);
    progress().save_run_state();
    // Makes sure a real run was stored first; otherwise the check after the reset would pass even
    // if the reset did nothing.
    ASSERT_NE(lines()[10], R"({"has_run_state":false})");
    progress().reset_run_state();
    // The whole line is compared, so the reset may leave no other key of the run behind.
    EXPECT_EQ(lines()[10], R"({"has_run_state":false})");
    EXPECT_EQ(parse(lines()[8]).get("version"), Variant("0.5.11c"));
}

TEST_F(StoredRunStateTest, TheShopsPassThroughStoresNoOffersAndZeros) {
    progress().save_run_state();
    const Dictionary line = parse(lines()[10]);
    // The list is written out as an empty one, and the prices and rerolls below as zeros.
    EXPECT_EQ(line.get("shop_items"), Variant(Array{}));
    for (const char* key :
         {"reroll_price", "last_reroll_price", "initial_free_rerolls", "free_rerolls"}) {
        EXPECT_EQ(line.get(key), Variant(0)) << key;
    }
}

TEST_F(StoredRunStateTest, ASnapshotMarkedAsHoldingNoRunStillWritesIds) {
    // Choosing another character marks the saved run as none and leaves its other keys.
    run().add_weapon(catalogue().weapons[0]);
    progress().save_run_state();
    // Only the mark changes; the weapons and the rest of the run stay in the dictionary and go
    // through save() as they are.
    progress().current_run_state.set("has_run_state", false);
    progress().save();
    const std::string line = lines()[10];
    // The line must hold the weapon's my_id and not the weapon object, even though the snapshot is
    // marked as holding no run.
    EXPECT_EQ(parse(line).get("weapons"), Variant(Array{catalogue().weapons[0]->my_id}));
    relaunch();
    EXPECT_EQ(progress().current_run_state.get("has_run_state"), Variant(false));
    progress().save();
    EXPECT_EQ(lines()[10], line);  // read back as it stood, and written again the same
}

TEST_F(StoredRunStateTest, StoredIdsAreFoundAgainOrLeftOut) {
    const auto& weapons = catalogue().weapons;
    const auto& characters = catalogue().characters;
    // The ids come from the catalogue, so the test needs at least two weapons and three characters
    // but none by name.
    const std::string w0 = weapons[0]->my_id, w1 = weapons[1]->my_id;
    // Nearly every list mixes an entry that can be found with one that can't, to show that an
    // unknown id costs only its own entry and not the list.
    const Dictionary back = read(R"("weapons":[")" + w0 + R"(","weapon_gone",")" + w0 + R"("],
        "items":[")" + characters[2]->my_id +
                                 R"(","item_gone"],
        "current_character":"character_gone", "starting_weapon":null,
        "current_background":"background_rust_flats",
        "challenges_completed_this_run":["chal_gatherer","chal_gone"],
        "shop_items":[[")" + w1 + R"(",3],["thing_gone",3]], "locked_shop_items":[[")" +
                                 w0 + R"(",2]],
        "active_sets":{"3":2,"x":1,"10":1},
        "unique_effects":[["stat_speed",5]],
        "effects":{"starting_item":[")" +
                                 w1 + R"(","gone"],"stat_armor":4,"burn_chance":
            {"chance":0.5,"damage":2,"duration":3,"spread":1,"type":1}})");
    // The same weapon held twice stays twice: w0, an unknown id, w0 gives two entries, in their
    // stored order.
    EXPECT_EQ(back.get("weapons"), Variant(Array{weapons[0], weapons[0]}));
    EXPECT_EQ(back.get("items"), Variant(Array{characters[2]}));  // a character among the items
    // An unknown id and a stored null both come back as nil.
    EXPECT_TRUE(back.get("current_character").is_nil());
    EXPECT_TRUE(back.get("starting_weapon").is_nil());
    // Compares pointers: the snapshot refers to the run's own background object and not to a copy.
    EXPECT_EQ(back.get("current_background").as<game::BackgroundData>(), run().backgrounds.at(1));
    ASSERT_EQ(back.get("challenges_completed_this_run").size(), 1u);
    EXPECT_EQ(back.get("challenges_completed_this_run").at(0).as<game::ChallengeData>()->my_id,
              "chal_gatherer");
    // An offer is a pair of id and number. With an unknown id the whole pair goes, so no offer is
    // left holding a number without a thing. JSON numbers come back as doubles, hence 3.0.
    EXPECT_EQ(back.get("shop_items"), Variant(Array{Array{weapons[1], 3.0}}));
    EXPECT_EQ(back.get("locked_shop_items"), Variant(Array{Array{weapons[0], 2.0}}));
    // JSON allows only strings as keys, so "3" and "10" are turned back into whole numbers. "x" is
    // not a number, and its entry is dropped. The result is a list of pairs, no longer a
    // dictionary.
    EXPECT_EQ(back.get("active_sets"), Variant(Array{Array{3, 2.0}, Array{10, 1.0}}));
    EXPECT_EQ(back.get("unique_effects"), Variant(Array{}));
    const Variant effects = back.get("effects");
    // Ids nested inside the effects are looked up as well, while a plain number such as stat_armor
    // passes through unchanged.
    EXPECT_EQ(effects.get("starting_item"), Variant(Array{weapons[1]}));
    EXPECT_EQ(effects.get("stat_armor"), Variant(4));
    // The stored dictionary becomes a BurningData object, with its type 1 read as the enum value
    // ENGINEERING.
    auto burning = effects.get("burn_chance").as<game::BurningData>();
    ASSERT_TRUE(burning);
    EXPECT_EQ(burning->spread, 1);
    EXPECT_EQ(burning->type, game::BurningType::ENGINEERING);

    // The next save writes it without what was left out.
    progress().current_run_state = back;
    const Dictionary again = progress().serialize_run_state();
    EXPECT_EQ(again.get("weapons"), Variant(Array{w0, w0}));
    // On writing, the list of pairs turns into a dictionary with string keys again, without the
    // "x" entry.
    EXPECT_EQ(again.get("active_sets"), Variant(Dictionary{{"3", 2}, {"10", 1}}));
    EXPECT_EQ(again.get("current_background"), Variant("background_rust_flats"));
}

TEST_F(StoredRunStateTest, StoredEffectsComeBackAsNewEffectsOfTheirClass) {
    // effect_id decides which class is built. The values are stored as strings, so "3" has to be
    // read as the number 3. The third pair names a class that doesn't exist.
    const Dictionary back = read(R"("active_set_effects":[
          [0, {"effect_id":"weapon_exploding","key":"","text_key":"","value":"3","effect_sign":1,
               "replace_file":"","chance":0.25,"scale":2,"base_smoke_amount":10,"sound_db_mod":-4}],
          [0, {"effect_id":"effect","key":"stat_armor","text_key":"","value":"2","effect_sign":3,
               "replace_file":""}],
          [1, {"effect_id":"no_such_class","key":"stat_armor","value":"2"}]],
        "effects":{"explode_on_death":[{"effect_id":"no_such_class"},
                                       {"effect_id":"effect","key":"stat_luck","value":"7"}]})");
    const Variant pairs = back.get("active_set_effects");
    // The pair with the unknown class is dropped whole, its leading number included, which leaves
    // two of the three.
    ASSERT_EQ(pairs.size(), 2u);
    auto exploding = pairs.at(0).at(1).as<game::ExplodingEffect>();
    ASSERT_TRUE(exploding);
    EXPECT_EQ(exploding->value, 3);
    // chance belongs to the exploding effect, so reading it shows that the fields of the derived
    // class are restored too.
    EXPECT_DOUBLE_EQ(exploding->chance, 0.25);
    auto plain = pairs.at(1).at(1).as<game::Effect>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->key, "stat_armor");
    EXPECT_EQ(plain->value, 2);
    const Variant on_death = back.get("effects").get("explode_on_death");
    // Effects in a list inside the run's effects follow the same rule: the unknown one is left out
    // and the known one moves up to index 0.
    ASSERT_EQ(on_death.size(), 1u);
    EXPECT_EQ(on_death.at(0).as<game::Effect>()->value, 7);

    progress().current_run_state = back;
    const Variant written = progress().serialize_run_state().get("active_set_effects");
    ASSERT_EQ(written.size(), 2u);
    // Writing an effect gives back the id of its class, and its value as a string again, so a
    // later load builds the same kind of object.
    EXPECT_EQ(written.at(0).at(1).get("effect_id"), Variant("weapon_exploding"));
    EXPECT_EQ(written.at(1).at(1).get("value"), Variant("2"));
}

// Paths that a stored snapshot may bring back, as the player's save file can hold anything.
TEST_F(StoredRunStateTest, OnlyPathsInsideTheGamesResourcesAreAccepted) {
    const game::StoredPaths paths(eng().scenes(), eng().files(), eng().log());
    struct Case {
        const char* path;
        bool file, scene;
    };
    const Case cases[] = {
        {"res://sounds/weapons/zap.wav", true, false},
        {"sounds/weapons/zap.wav", true, false},
        {"projectiles/explosion/player_explosion", false, true},
        {"res://projectiles/explosion/player_explosion.tscn", false, true},
        {"res://sounds/weapons/missing.wav", false, false},  // not shipped
        {"res://sounds/weapons", false, false},              // a folder
        {"projectiles/explosion/unknown", false, false},     // not registered
        {"user://user/save.json", false, false},             // another scheme
        {"file:///etc/passwd", false, false},
        {"http://example.com/a.png", false, false},
        {"/etc/passwd", false, false},  // absolute
        {"/projectiles/explosion/player_explosion", false, false},
        {"res:///etc/passwd", false, false},
        {"C:/Windows/win.ini", false, false},
        {"res://../outside.svg", false, false},  // a step out
        {"res://sounds/../../outside.wav", false, false},
        {"projectiles/../projectiles/explosion/player_explosion", false, false},
        {"res://sounds\\..\\..\\outside.wav", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Both questions are put to each path, so a file must also be refused as a scene, and a
        // scene as a file.
        EXPECT_EQ(paths.is_shipped_file(c.path), c.file) << c.path;
        EXPECT_EQ(paths.is_scene(c.path), c.scene) << c.path;
    }
}

TEST_F(StoredRunStateTest, ForeignPathsInAStoredSnapshotKeepTheFieldsDefaults) {
    // The count at the end must cover only the lines this read writes, not those from the launch.
    eng().log().clear_lines();
    // Inside the raw string the \n is two characters, an escape that the JSON parser turns into a
    // real line break in the path. That is what the check for line breaks in the log relies on.
    const Dictionary back = read(R"(
        "appearances_displayed":[
          {"position":4,"display_priority":3,"depth":1.5,"sprite":"user://evil.svg"},
          {"position":6,"display_priority":2,"depth":1.5,"sprite":"/etc/passwd\nforged line"},
          {"position":7,"display_priority":2,"depth":1.5,"sprite":"res://../../home/a.svg"},
          {"position":8,"display_priority":2,"depth":1.5,
           "sprite":"res://items/characters/brass/part_monocle.svg"}],
        "effects":{
          "explode_on_hit":[
            {"effect_id":"weapon_exploding","key":"","value":"1","explosion_scene":"http://host/boom"},
            {"effect_id":"weapon_exploding","key":"","value":"1",
             "explosion_scene":"projectiles/explosion/player_explosion"},
            {"effect_id":"weapon_exploding","key":"","value":"1","explosion_scene":""}],
          "projectiles_on_death":[[1, {"cooldown":30,"projectile_scene":"res://../main",
              "custom_on_cooldown_sprite":"res://nothing_here.png",
              "shooting_sounds":["res://sounds/weapons/zap.wav","user://a.wav","C:/x.wav"]}, false]]})");

    const Variant appearances = back.get("appearances_displayed");
    // A refused path empties its field but keeps its record, so all four appearances are still
    // there.
    ASSERT_EQ(appearances.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        auto appearance = appearances.at(i).as<game::ItemAppearanceData>();
        ASSERT_TRUE(appearance);
        EXPECT_EQ(appearance->sprite, "") << i;
        EXPECT_EQ(appearance->depth, 1.5);  // the rest of the record is read
    }
    EXPECT_EQ(appearances.at(3).as<game::ItemAppearanceData>()->sprite,
              "res://items/characters/brass/part_monocle.svg");

    const Variant on_hit = back.get("effects").get("explode_on_hit");
    EXPECT_EQ(on_hit.at(0).as<game::ExplodingEffect>()->explosion_scene, "");
    EXPECT_EQ(on_hit.at(1).as<game::ExplodingEffect>()->explosion_scene,
              "projectiles/explosion/player_explosion");
    EXPECT_EQ(on_hit.at(2).as<game::ExplodingEffect>()->explosion_scene, "");  // none: kept

    // The stats are the middle item of the stored [number, stats, flag] entry and come back as a
    // RangedWeaponStats object.
    auto stats =
        back.get("effects").get("projectiles_on_death").at(0).at(1).as<game::RangedWeaponStats>();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->cooldown, 30);
    EXPECT_EQ(stats->projectile_scene, "");
    EXPECT_EQ(stats->custom_on_cooldown_sprite, "");
    // In a list of paths a refused one is removed and not replaced by an empty string: one of
    // three sounds is left.
    EXPECT_EQ(stats->shooting_sounds, std::vector<std::string>{"res://sounds/weapons/zap.wav"});

    // One line for each refused path, none for the empty one; a line break in a path stays
    // inside its line.
    size_t refused = 0;
    for (const auto& line : eng().log().lines()) {
        if (line.text.find("names no resource of the game") != std::string::npos) ++refused;
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    }
    // Three sprites, one explosion scene, one projectile scene, one cooldown sprite and two sounds
    // make 8.
    EXPECT_EQ(refused, 8u);
    EXPECT_TRUE(eng().log().captured("\"user://evil.svg\""));
}

TEST_F(StoredRunStateTest, AStoredSnapshotWithForeignPathsLoadsWithoutThem) {
    std::vector<std::string> file = lines();
    // Only the snapshot line is changed; the others are written back as they were, since the
    // loader finds each part by its line.
    file[10] =
        R"({"has_run_state":true,"appearances_displayed":[{"position":4,"display_priority":3,)"
        R"("depth":1.5,"sprite":"/etc/shadow"}],"gold":40})";
    std::string text;
    for (const auto& line : file) text += line + "\n";
    write_file("user/save.json", text);
    relaunch();
    // Fetched after the relaunch, so that it is the state loaded from the rewritten file.
    const Dictionary& state = progress().current_run_state;
    // The gold beside the refused sprite is still read: one bad path doesn't discard the snapshot.
    EXPECT_EQ(state.get("gold"), Variant(40));
    EXPECT_EQ(state.get("appearances_displayed").at(0).as<game::ItemAppearanceData>()->sprite, "");
    EXPECT_TRUE(eng().log().captured("\"/etc/shadow\""));
}

}  // namespace
