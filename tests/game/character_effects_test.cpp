// A character's quality and level effects, built from the table rows and the effect templates.
#include <gtest/gtest.h>

#include "game/scripts/gen/config_records.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "support/game_fixture.h"

namespace {

// Effects are held by shared pointer, so comparing two lists of them directly would compare
// addresses. Copying out these three fields lets a whole list be compared by content.
struct Seen {
    std::string key;
    int64_t value;
    std::string file;
    bool operator==(const Seen&) const = default;
};

// The order of the effects is kept, so each expected list also pins where an effect stands, not
// just that it is present.
std::vector<Seen> seen(const game::Characters::Effects& effects) {
    std::vector<Seen> out;
    for (const auto& e : effects) out.push_back({e->key, e->value, e->effect_file});
    return out;
}

class CharacterEffectsTest : public test_support::GameTest {
protected:
    game::Characters& characters() { return get<game::Characters>(); }
    // Writes straight into the robot's record, so no price, pieces or step order applies and a
    // test can start from any quality and level.
    void set_store(double id, int64_t quality, int64_t level) {
        auto store = get<game::PlayerData>().getCharacterGrow(id);
        store->quality = quality;
        store->level = level;
    }
    // Hands back the shared template itself, not a copy, so a test can check later that building
    // effects left it alone. Null when no template's file name matches.
    std::shared_ptr<game::Effect> template_named(const std::string& file) {
        for (const auto& e : get<game::ItemService>().res_effects)
            if (game::Characters::is_effect_file_euqal(file, e->resource_path())) return e;
        return nullptr;
    }
};

TEST_F(CharacterEffectsTest, LaterQualitiesReplaceByFileName) {
    // A plain effect is named after its row id and its place in the row counted from one:
    // effect_1000105_2 is the second effect of row 1000105, robot 10001 at quality 5. The
    // templated effect_tinker_drive keeps its own name and may appear only once.
    set_store(10001, 5, 0);
    const game::Characters::Effects in_force =
        characters().get_character_all_quailty_effects(10001);
    EXPECT_EQ(seen(in_force), (std::vector<Seen>{{"stat_max_hp", 3, "effect_1000101_1"},
                                                 {"stat_percent_damage", 15, "effect_tinker_drive"},
                                                 {"stat_armor", 1, "effect_1000103_1"},
                                                 {"stat_speed", 5, "effect_1000104_1"},
                                                 {"stat_luck", 10, "effect_1000105_2"}}));
    // Built from the template: its sign, special row and icon stay, its text key is the row's.
    const auto& drive = in_force[1];
    EXPECT_EQ(drive->effect_sign, game::Sign::POSITIVE);
    EXPECT_TRUE(drive->is_special_effect);
    EXPECT_EQ(drive->text_key, "EFFECT_TINKER_DRIVE");
    EXPECT_EQ(drive->icon, "res://effects/characters/icons/effect_tinker_drive.svg");
}

TEST_F(CharacterEffectsTest, AReplaceFileTakesThePlaceOfAPlainEffect) {
    set_store(10007, 3, 0);
    // effect_dozer_plating stands between effect_1000701_1 and effect_1000701_3, in the slot
    // effect_1000701_2 would have. Replacement goes by file name and not by stat, which is why
    // stat_max_hp rightly appears twice.
    EXPECT_EQ(seen(characters().get_character_all_quailty_effects(10007)),
              (std::vector<Seen>{{"stat_max_hp", 8, "effect_1000701_1"},
                                 {"stat_armor", 3, "effect_dozer_plating"},
                                 {"stat_speed", -10, "effect_1000701_3"},
                                 {"stat_max_hp", 3, "effect_1000702_1"}}));
}

TEST_F(CharacterEffectsTest, EveryRowGetsItsOwnCopyOfATemplate) {
    auto milestone = template_named("effect_level_milestone");
    ASSERT_TRUE(milestone);
    // Copied as a string before anything is built, because comparing the template with itself
    // afterwards would prove nothing.
    const std::string template_key = milestone->key;
    set_store(10003, 1, 30);
    const game::Characters::Effects levels = characters().get_character_all_level_effects(10003);
    std::vector<std::shared_ptr<game::Effect>> milestones;
    for (const auto& e : levels)
        if (e->effect_file == "effect_level_milestone") milestones.push_back(e);
    ASSERT_EQ(milestones.size(), 6u);  // levels 5, 10, ..., 30
    for (size_t i = 0; i < milestones.size(); ++i) {
        // These compare pointers: no built effect may be the template or share an object with
        // another row's effect.
        EXPECT_NE(milestones[i], milestone);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(milestones[i], milestones[j]);
        EXPECT_EQ(milestones[i]->key, "stat_elemental_damage");
        // Index 5 is level 30, the one milestone here worth 2; levels 5 to 25 give 1 each.
        EXPECT_EQ(milestones[i]->value, i == 5 ? 2 : 1);
    }
    // Two effects for each of 30 levels plus the 6 milestones make 66.
    EXPECT_EQ(levels.size(), 30u * 2 + 6);

    // Sparky's effects are in the run; building another robot's effects from the same template
    // leaves them as they are, so taking Sparky off undoes exactly what it did.
    set_store(10003, 1, 10);
    run().add_character(
        game::ItemService::get_element(get<game::ItemService>().characters, "character_sparky"),
        10003);
    // Read while Sparky is still in the run. The last check needs it above zero, since a zero
    // after removal would also hold if nothing had ever been added.
    const double elemental = table("stat_elemental_damage");
    set_store(10007, 1, 50);
    // The result is dropped on purpose: only the side effects of building matter, on the template
    // and on the effects already in the run.
    characters().get_character_all_level_effects(10007);
    EXPECT_EQ(milestone->key, template_key);
    EXPECT_EQ(milestone->value, 0);
    run().remove_item(run().current_character);
    EXPECT_EQ(table("stat_elemental_damage"), 0);
    EXPECT_EQ(table("stat_armor"), 0);
    EXPECT_GT(elemental, 0);
}

TEST_F(CharacterEffectsTest, MissingRowsGiveNoEffects) {
    // No rows exist for 19999, so the result is an empty list and two log entries instead of a
    // failure.
    set_store(19999, 2, 0);
    EXPECT_TRUE(characters().get_character_all_quailty_effects(19999).empty());
    EXPECT_TRUE(eng().log().captured("Quality effect missed"));
    EXPECT_TRUE(eng().log().captured("tmp_effects is null"));
    set_store(10002, 3, 0);
    EXPECT_TRUE(characters().get_character_all_level_effects(10002).empty());  // level 0
}

TEST_F(CharacterEffectsTest, AnEffectFileWithoutTemplateGivesAPlainEffect) {
    engine::Dictionary row{{"effect_file", "effect_nowhere"},
                           {"key", "stat_luck"},
                           {"key_value", 4.0},
                           {"text_key", ""},
                           {"effect_sign", 0.0},
                           {"replace_file", "ignored"}};
    game::ConfigFault fault;
    game::ConfigRowReader reader(row, fault);
    const game::Gamestat_effect entry(reader);
    // The reader reports a bad row through the fault, so it has to be clear before the entry is
    // used.
    ASSERT_FALSE(fault);
    // The second argument counts from zero while the file name counts from one, so index 1 gives
    // effect_1000302_2.
    auto e = characters().createEffect(1000302, 1, entry);
    EXPECT_EQ(seen({e}), (std::vector<Seen>{{"stat_luck", 4, "effect_1000302_2"}}));
    EXPECT_EQ(e->effect_sign, game::Sign::FROM_VALUE);
    // The row does name a replace file, but without a template it is not carried over to the
    // effect.
    EXPECT_TRUE(e->replace_file.empty());
}

TEST_F(CharacterEffectsTest, AQualityStepsTextHasALineForEachEffect) {
    // 10002's first quality brings three plain effects.
    const std::string text = characters().get_character_quality_effect_text(10002, 1);
    size_t breaks = 0;
    for (char ch : text) breaks += ch == '\n' ? 1 : 0;
    // Three effects need two breaks: they stand between lines, with none leading, trailing or
    // doubled.
    EXPECT_EQ(breaks, 2u);
    EXPECT_NE(text.front(), '\n');
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(characters().get_character_quality_effect_text(19999, 1), "");
}

TEST_F(CharacterEffectsTest, ALevelsGainOnAStatIsTheSumOfItsRowOnThatStat) {
    EXPECT_EQ(characters().get_character_level_stat_velue("stat_percent_damage", 10001, 1), 1.0);
    EXPECT_EQ(characters().get_character_level_stat_velue("stat_luck", 10001, 1), 0.0);
    // A level without a row adds nothing, just like a stat the row does not touch.
    EXPECT_EQ(characters().get_character_level_stat_velue("stat_percent_damage", 10001, 99), 0.0);
}

// The name must match the whole file name, with or without its extension. A mere prefix, a name
// with a folder in front or a different extension does not match.
TEST(EffectFileNames, ComparedWithTheResourceFileName) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"effect_a", "res://effects/characters/effect_a.json", true},
        {"effect_a.json", "res://effects/characters/effect_a.json", true},
        {"effect_a", "res://effects/characters/effect_ab.json", false},
        {"characters/effect_a", "res://effects/characters/effect_a.json", false},
        {"effect_a.tres", "res://effects/characters/effect_a.json", false},
    };
    for (const auto& [file, path, equal] : cases) {
        EXPECT_EQ(game::Characters::is_effect_file_euqal(file, path), equal) << file << " " << path;
    }
}

}  // namespace
