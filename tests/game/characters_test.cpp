// The characters: reward ids, unlocking with pieces or ad views, quality steps paid with pieces
// and diamonds, levels paid with gold, the character red point, the selection, the run's
// preparation, the draws of random characters, and that all of it survives a restart.
#include "game/singletons/characters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/config_records.h"
#include "game/scripts/gen/config_row_reader.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "support/file_lines.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// Shipped rows the tests lean on:
//   10001 tinker, pieces [10, 30, 50, 80, 120], diamonds [0, 50, 100, 200, 400]
//   10003 sparky, pieces [50, 50, 80, 120, 180], diamonds [50, 150, 300, 600, 1000]
//   10006 wrench, unlocked by 5 ad views, diamonds [0, 150, ...]
class Characters : public test_support::GameTest {
protected:
    game::Characters& characters() { return get<game::Characters>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The reference points at the live progress record, so tests can change it in place. The
    // pointer is dereferenced unchecked, so the id must belong to a character that has a record.
    game::CharacterGrow& store(int64_t id) { return *characters().get_character_store(id); }
    // Writes the record directly and calls none of the character methods, so what a test sets here
    // does not depend on prices being paid. unlock_nums is left as it was.
    void set(int64_t id, int64_t quality, int64_t pieces, int64_t level = 0) {
        store(id).quality = quality;
        store(id).pieces = pieces;
        store(id).level = level;
    }
    // Reports whether the diamond tip was put up since the last call. It compares the label with
    // the translated text, so another message in the same panel does not count.
    bool toast_shown() {
        auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>("PanelTipMessage");
        const bool shown =
            tip && tip->label()->get_text() == eng().translation().tr("DIAMOND_NOT_ENOUGH");
        // Emptying the label makes the next call see a new tip only. Without it a tip from one
        // table case would still be read in the following ones.
        if (tip) tip->label()->set_text("");
        return shown;
    }
    // Reads the number the node holds now and computes nothing, so a test that writes a record or
    // a balance directly has to trigger the check before it reads this.
    int64_t red_point() {
        return get<game::RedPointManager>()
            .get_red_point_node(game::RedPointManager::MAIN_CHARACTER_BUTTON)
            ->point_num;
    }
    // The character progress as save.json holds it.
    engine::Variant stored(int64_t id, const char* field) {
        std::ifstream in(user_dir() / "user" / "save.json");
        std::string line;
        // Twelve reads, with i from 0 to 11, leave the twelfth line of the save in the string.
        // That line must hold the object with characterGrows, whose keys are the ids written as
        // text.
        for (int i = 0; i <= 11; ++i) std::getline(in, line);
        return test_support::parse(line).get("characterGrows").get(std::to_string(id)).get(field);
    }
};

TEST_F(Characters, RewardIdsNamePiecesAndCharacters) {
    // Piece ids run up to 31029 and character ids up to 41029, both ends included. The id after
    // each end must be refused, and so must the marker for a random piece, which stands for no
    // particular character.
    EXPECT_TRUE(game::Characters::is_piece_by_rewardid(31000));
    EXPECT_TRUE(game::Characters::is_piece_by_rewardid(31029));
    EXPECT_FALSE(game::Characters::is_piece_by_rewardid(31030));
    EXPECT_FALSE(game::Characters::is_piece_by_rewardid(game::Characters::REWARD_ID_PIECE_RAN));
    EXPECT_TRUE(game::Characters::is_character_by_rewardid(41029));
    EXPECT_FALSE(game::Characters::is_character_by_rewardid(41030));
    EXPECT_FALSE(game::Characters::is_character_by_rewardid(31000));
    // Both conversions add a fixed offset to the character id: 10009 + 30999 = 41008 for the
    // character and 10005 + 20999 = 31004 for its pieces.
    EXPECT_EQ(game::Characters::characterid_to_rewardid(10009), 41008);
    EXPECT_EQ(game::Characters::characterid_to_rewardid(10001), 41000);
    EXPECT_EQ(game::Characters::characterid_to_rewardpieceid(10005), 31004);
    EXPECT_EQ(game::Characters::characterid_to_rewardpieceid(10013), 31012);
    // The shipped rows follow the same rule.
    for (const game::CharacterRecord& c : characters().get_all_characters(true)) {
        const int64_t id = c.config->id;
        // The ids in the config and the computed ones must agree for a reward to reach the right
        // character. A row that breaks the offset fails here with its id in the message.
        EXPECT_EQ(c.config->piece_id, game::Characters::characterid_to_rewardpieceid(id)) << id;
        EXPECT_EQ(c.config->character_item_id, game::Characters::characterid_to_rewardid(id)) << id;
    }
    // An unknown name gives index 0 and a null record, so callers have to test for both before
    // using the result.
    EXPECT_EQ(characters().get_character_index_by_myId("character_sparky"), 3);
    EXPECT_EQ(characters().get_character_index_by_myId("character_nobody"), 0);
    EXPECT_EQ(characters().get_character_by_myId("character_nobody"), nullptr);
}

TEST_F(Characters, TheFirstLaunchGivesTheFirstCharacter) {
    EXPECT_EQ(characters().get_current_character_id(), 10001);
    EXPECT_EQ(store(10001).quality, 1);
    EXPECT_EQ(store(10001).level, 0);
    // Status 2 is an owned character and 0 a locked one. Between them lies 1, which the ad test
    // below meets: ready to be unlocked but not yet owned.
    EXPECT_EQ(characters().get_unlock_status(10001), 2);
    EXPECT_EQ(characters().get_unlock_status(10002), 0);
    // The save already holds the first character, although the test itself has called nothing that
    // would write it.
    EXPECT_EQ(stored(10001, "quality"), engine::Variant(1));
}

TEST_F(Characters, AdViewsUnlockAnAdCharacterWithoutTouchingItsPieces) {
    store(10006).pieces = 7;
    // A balance well above zero makes a wrongly taken price visible, and the 7 pieces above do the
    // same for pieces.
    player().diamond = 500;
    auto& ads = get<game::AdManager>();
    // Five views are needed; the sixth shows that the count stops there. After view 4 the status
    // is still 0, after view 5 it is 1, and view 6 leaves both as they were.
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        // Odd views come from one ad place and even ones from the other, so the count must not
        // depend on where the advert was shown.
        ads.ad_event.emit(view % 2 ? "Quick_Patrol" : "Add_Stamina", true);
        ads.ad_event.emit("Quick_Patrol", false);  // not watched to its end
        EXPECT_EQ(store(10006).unlock_nums, std::min(view, 5));
        EXPECT_EQ(characters().get_unlock_status(10006), view >= 5 ? 1 : 0);
    }
    EXPECT_EQ(stored(10006, "unlock_nums"), engine::Variant(5));
    SignalSpy stepped(characters().character_evoluation_event);
    // Reaching five views only makes the character ready. This call does the unlock and uses the
    // counter up, setting it back to 0.
    characters().character_evoluation(10006);
    EXPECT_EQ(store(10006).quality, 1);
    EXPECT_EQ(store(10006).unlock_nums, 0);
    EXPECT_EQ(store(10006).pieces, 7);
    EXPECT_EQ(player().diamond, 500);  // its unlock costs no diamonds
    EXPECT_EQ(stepped.emissions(), (std::vector<int64_t>{10006}));
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("CHARACTER6_UNLOCKED"), 1);
    // Unlocked, it counts views no more; its next step takes pieces.
    ads.ad_event.emit("Quick_Patrol", true);
    EXPECT_EQ(store(10006).unlock_nums, 0);
    EXPECT_EQ(characters().get_unlock_nums(10006), 0);
}

// The quality a character has now is the index of its next price in both lists, so quality 0 pays
// the first entries to unlock and quality 4 pays the last ones. Both prices must be covered, or
// nothing is taken.
TEST_F(Characters, APaidQualityStepTakesItsPiecesAndDiamonds) {
    struct Case {
        const char* what;
        int64_t id;
        int64_t quality, pieces, diamonds;
        int64_t quality_after, pieces_after, diamonds_after;
        bool tip;
        // Null where no step is expected, since there is then no challenge to look up.
        const char* challenge;
    };
    // Worked through: unlocking 10003 takes 50 pieces and 50 diamonds, so 60 and 100 become 10 and
    // 50. From quality 4, 10001 pays 120 and 400, so 130 and 450 become 10 and 50. Missing pieces
    // give no tip, missing diamonds do.
    const Case cases[] = {
        {"unlock", 10003, 0, 60, 100, 1, 10, 50, false, "CHARACTER3_UNLOCKED"},
        {"unlock short of pieces", 10003, 0, 49, 100, 0, 49, 100, false, nullptr},
        {"unlock short of diamonds", 10003, 0, 60, 40, 0, 60, 40, true, nullptr},
        {"quality 1 to 2", 10001, 1, 30, 50, 2, 0, 0, false, "CHARACTER1_PASS_QUALITY"},
        {"quality 4 to 5", 10001, 4, 130, 450, 5, 10, 50, false, "CHARACTER1_PASS_QUALITY"},
        {"at the top", 10001, 5, 500, 1000, 5, 500, 1000, false, nullptr},
        // The diamonds are looked at first, also when no step could be taken.
        {"at the top, few diamonds", 10001, 5, 500, 100, 5, 500, 100, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.id, c.quality, c.pieces);
        player().diamond = c.diamonds;
        // Called for its side effect: it clears a tip left by the case before.
        toast_shown();
        auto& challenges = get<game::ChallengeManager>();
        // Challenge counts add up over the table, and CHARACTER1_PASS_QUALITY is reached by two
        // cases, so the growth is compared and not the total.
        const int64_t counted_before =
            c.challenge ? challenges.get_challenge_count(c.challenge) : 0;
        SignalSpy stepped(characters().character_evoluation_event);
        SignalSpy paid(get<game::Currencies>().diamond_changed_event);
        characters().character_evoluation(c.id);
        EXPECT_EQ(store(c.id).quality, c.quality_after);
        EXPECT_EQ(store(c.id).pieces, c.pieces_after);
        EXPECT_EQ(player().diamond, c.diamonds_after);
        EXPECT_EQ(toast_shown(), c.tip);
        const bool stepped_up = c.quality_after > c.quality;
        EXPECT_EQ(stepped.count(), stepped_up ? 1u : 0u);
        // The checks below need a step: the challenge name is null in the other cases, and no
        // payment or save is expected from them.
        if (!stepped_up) continue;
        // The signal carries the signed change of the balance, not the new balance: the first
        // unlock goes from 100 to 50 and emits -50.
        EXPECT_EQ(paid.emissions(), (std::vector<int64_t>{c.diamonds_after - c.diamonds}));
        EXPECT_EQ(challenges.get_challenge_count(c.challenge), counted_before + 1);
        EXPECT_EQ(stored(c.id, "quality"), engine::Variant(c.quality_after));
        EXPECT_EQ(stored(c.id, "pieces"), engine::Variant(c.pieces_after));
    }
}

// The direct step asks for no payment, which is why pieces and diamonds are both 0 here. From
// quality 0 it also serves as an unlock, and at 5 it changes nothing and emits nothing.
TEST_F(Characters, AFreeStepRaisesTheQualityByOneUpToTheTop) {
    struct Case {
        int64_t quality, after;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {4, 5}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        set(10004, c.quality, 0);
        player().diamond = 0;
        SignalSpy stepped(characters().character_evoluation_event);
        characters().character_evoluation_direct(10004);
        EXPECT_EQ(store(10004).quality, c.after);
        EXPECT_EQ(stepped.count(), c.after > c.quality ? 1u : 0u);
        // This also holds for the last case, which takes no step: the save already has quality 5
        // from the case before it.
        EXPECT_EQ(stored(10004, "quality"), engine::Variant(c.after));
    }
}

TEST_F(Characters, ALevelCostsItsGoldUpToFifty) {
    struct Case {
        const char* what;
        int64_t id;
        // The price is an argument of the level-up call, not looked up by it. The first case can
        // therefore ask for 100 although the first level costs 150 in the config.
        int64_t quality, level, gold, price;
        int64_t level_after, gold_after;
    };
    // The paid cases leave 200 - 150 = 50 and 7000 - 6510 = 490. A character at level 50 or at
    // quality 0 keeps its level and the gold stays, however much there is.
    const Case cases[] = {{"short of gold", 10001, 1, 0, 90, 100, 0, 90},
                          {"paid", 10001, 1, 0, 200, 150, 1, 50},
                          {"the tutorial's free level", 10001, 1, 3, 0, 0, 4, 0},
                          {"to the top", 10001, 1, 49, 7000, 6510, 50, 490},
                          {"at the top", 10001, 1, 50, 7000, 6510, 50, 7000},
                          {"locked", 10002, 0, 0, 7000, 150, 0, 7000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.id, c.quality, 0, c.level);
        player().gold = c.gold;
        characters().character_level_up(c.price, c.id);
        EXPECT_EQ(store(c.id).level, c.level_after);
        EXPECT_EQ(player().gold, c.gold_after);
        // A refused level is not expected to write anything, so the save is compared after a
        // successful one only.
        if (c.level_after > c.level) {
            EXPECT_EQ(stored(c.id, "level"), engine::Variant(c.level_after));
        }
    }
    // The statistic keeps the highest level reached, here 50 from the fourth case.
    EXPECT_EQ(get<game::OtherData>().get_StatisticsInfo().max_character, 50);
    // Three of the six cases raise a level: the paid one, the free one and the one to the top.
    // Refused attempts do not count for the daily task.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("CHARATER_LEVEL"), 3);
    // The argument is the level to be reached, not the present one: going from 0 to 1 costs 150
    // and from 49 to 50 costs 6510.
    EXPECT_EQ(characters().get_level_cost(1), 150);
    EXPECT_EQ(characters().get_level_cost(50), 6510);
    // 10001 was left at level 50 and the player still has 7000 gold, so it is the top level that
    // refuses here and not the price.
    EXPECT_FALSE(characters().can_character_level_up(10001));
}

TEST_F(Characters, TheRedPointCountsEvolvableCharactersElseOneForAnAffordableLevel) {
    struct Case {
        const char* what;
        int64_t pieces_1, quality_2, pieces_2, diamonds, gold;
        int64_t red_point;
    };
    // 10001 is at quality 1 (30 pieces and 50 diamonds to step); 10002 steps from quality 1
    // with 40 pieces and 100 diamonds. A first level costs 150 gold.
    const Case cases[] = {{"two evolvable", 30, 1, 40, 100, 0, 2},
                          {"one, short of diamonds for the other", 30, 1, 40, 60, 0, 1},
                          {"a locked one does not count", 30, 0, 40, 100, 0, 1},
                          {"none, a level affordable", 0, 1, 0, 100, 150, 1},
                          {"none, no level affordable", 0, 1, 0, 100, 149, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(10001, 1, c.pieces_1);
        set(10002, c.quality_2, c.pieces_2);
        player().diamond = c.diamonds;
        player().gold = c.gold;
        // Records and balances were written directly, so the number has to be worked out again
        // before it is read.
        characters().check_character_redpoint();
        EXPECT_EQ(red_point(), c.red_point);
    }
}

TEST_F(Characters, PiecesAreSavedCountedAndAnnounced) {
    // Enough diamonds for the step, so that the pieces alone decide whether the red point appears.
    player().diamond = 1000;
    SignalSpy pieces(characters().character_piece_event);
    characters().add_chracter_pieces(10001, 30);
    EXPECT_EQ(store(10001).pieces, 30);
    EXPECT_EQ(stored(10001, "pieces"), engine::Variant(30));
    // The signal carries the character's id and not the number of pieces; listeners have to read
    // the record for that.
    EXPECT_EQ(pieces.emissions(), (std::vector<int64_t>{10001}));
    // The task grows by the pieces gained, 30, and not by one per call.
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("CHARACTER_PIECE"), 30);
    // No explicit check is made here, so adding pieces must itself have refreshed the red point.
    EXPECT_EQ(red_point(), 1);  // 10001 can step to quality 2 now
    EXPECT_TRUE(characters().can_evolution(10001));
    EXPECT_EQ(characters().get_evolution_pieces(10001), (std::vector<int64_t>{30, 30}));
    set(10001, 5, 30);
    // At quality 5 there is no next step: the list is empty and both targets are 0. A caller must
    // not index the list or take a target of 0 for a free step.
    EXPECT_TRUE(characters().get_evolution_pieces(10001).empty());
    EXPECT_EQ(characters().get_target_pieces(10001), 0);
    EXPECT_EQ(characters().get_target_diamond(10001), 0);
}

TEST_F(Characters, OnlyAnUnlockedCharacterIsSelected) {
    SignalSpy selected(characters().role_selected);
    // A refused selection must be silent as well: listeners to role_selected would otherwise show
    // a character the player cannot use.
    characters().character_select(10003);  // locked
    EXPECT_EQ(characters().get_current_character_id(), 10001);
    EXPECT_TRUE(selected.empty());
    set(10003, 1, 0);
    // Stands for a run in progress. Selecting another character has to clear the flag, as the
    // check after the selection shows.
    get<game::ProgressData>().current_run_state = {{"has_run_state", true}};
    characters().character_select(10003);
    EXPECT_EQ(characters().get_current_character_id(), 10003);
    EXPECT_EQ(selected.emissions(), (std::vector<int64_t>{10003}));
    EXPECT_EQ(get<game::ProgressData>().current_run_state.get("has_run_state"),
              engine::Variant(false));
    // Selecting also puts the character into the run data; the assertion stops the test before a
    // null pointer is read.
    ASSERT_NE(run().current_character, nullptr);
    EXPECT_EQ(run().current_character->my_id, "character_sparky");
    // A preview selects nothing.
    characters().character_select_temp(10004);
    EXPECT_EQ(characters().temp_select_character_id, 10004);
    // The preview emits the same signal as a real selection, so a listener that needs the chosen
    // character must ask for the current id and not rely on the signal's argument.
    EXPECT_EQ(selected.last(), 10004);
    EXPECT_EQ(characters().get_current_character_id(), 10003);
}

TEST_F(Characters, ARunIsPreparedForTheCharacterItIsGiven) {
    set(10003, 2, 0, 3);
    // A wave left over from an earlier run, so that the reset to 1 can be seen.
    run().current_wave = 7;
    characters().add_temp_character(10003);
    EXPECT_EQ(run().current_wave, 1);
    ASSERT_NE(run().current_character, nullptr);
    EXPECT_EQ(run().current_character->my_id, "character_sparky");
    EXPECT_EQ(run().zone_drop_rate, get<game::ZoneProgress>().get_current_zone_drop_rate());
    // An unknown id gives null and leaves a log line naming it, so callers have to check the
    // pointer.
    EXPECT_EQ(characters().get_character_res_by_id(19999), nullptr);
    EXPECT_TRUE(eng().log().captured("id : 19999"));
}

// Builds a config row through the same kind of reader the row type is constructed from. Only the
// id, the weight and the active flag differ between rows; the reward ids keep the fixed offsets,
// so 10001 gets 31000 and 41000.
game::GameDRCharacter row(int64_t id, int64_t weight, bool active) {
    const engine::Dictionary values{{"id", id},
                                    {"key", "character_" + std::to_string(id)},
                                    {"piece_id", id + 20999},
                                    {"character_item_id", id + 30999},
                                    {"enemy_strength", 0.0},
                                    {"active", active},
                                    {"name", ""},
                                    {"role_tag", ""},
                                    {"role_quality", 1.0},
                                    {"unlock_type", 0.0},
                                    {"default", false},
                                    {"piece_weight", weight},
                                    {"gain_path", ""},
                                    {"quality_pieces", engine::Array{}},
                                    {"quality_diamond", engine::Array{}}};
    game::ConfigFault fault;
    game::ConfigRowReader reader(values, fault);
    return game::GameDRCharacter(reader);
}

TEST(RandomCharacters, AreDrawnByTheWeightsOfTheActiveRows) {
    // The active weights add up to 5 + 0 + 15 = 20. The inactive row's 50 must not enter the
    // total, and the row of weight 0 must not be reached by any draw.
    const std::vector<game::GameDRCharacter> rows = {row(10001, 5, true), row(10002, 0, true),
                                                     row(10003, 15, true), row(10004, 50, false)};
    // The raw number is reduced to the total of 20: 0 to 4 fall to 10001 and 5 to 19 to 10003. 20
    // wraps to 0, and 4294967295 leaves 15, which is again 10003.
    const std::pair<uint32_t, int64_t> cases[] = {{0, 10001},  {4, 10001},  {5, 10003},
                                                  {19, 10003}, {20, 10001}, {4294967295u, 10003}};
    for (const auto& [r, id] : cases) {
        EXPECT_EQ(game::Characters::character_of_draw(rows, r), id) << r;
    }
    const std::vector<game::GameDRCharacter> weightless = {row(10002, 0, true),
                                                           row(10003, 40, false)};
    // With no active weight the total is 0 and nothing can be reduced by it, so the first
    // character is the answer, as it is for an empty list.
    EXPECT_EQ(game::Characters::character_of_draw(weightless, 7), 10001);
    EXPECT_EQ(game::Characters::character_of_draw({}, 7), 10001);
}

TEST_F(Characters, RandomPiecesGoOnlyToCharactersThatCanBeDrawn) {
    const auto drawn = characters().generate_random_pieces(200);
    int64_t total = 0;
    for (const auto& [id, count] : drawn) {
        total += count;
        const game::CharacterRecord c = characters().get_character_by_id(id);
        ASSERT_NE(c.config, nullptr) << id;
        EXPECT_TRUE(c.config->active) << id;
        EXPECT_GT(c.config->piece_weight, 0) << id;
    }
    EXPECT_EQ(total, 200);
    // 200 pieces are drawn one character at a time, so more than three ids must turn up; a draw
    // stuck on a single character would fail here.
    EXPECT_GT(drawn.size(), 3u);
    EXPECT_TRUE(characters().generate_random_pieces(0).empty());

    const int64_t before = store(10002).pieces;
    SignalSpy pieces(characters().character_piece_event);
    // Unlike add_chracter_pieces, this grant emits no piece signal and does not move the seven-day
    // task, but it does save.
    characters().add_random_pieces({{10002, 4}, {10005, 2}});
    EXPECT_EQ(store(10002).pieces, before + 4);
    EXPECT_EQ(stored(10005, "pieces"), engine::Variant(2));
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("CHARACTER_PIECE"), 0);
    // Even nothing is saved.
    store(10007).pieces = 9;
    // The 9 pieces were written to the record alone. They can be in the save only because an empty
    // grant writes it too.
    characters().add_random_pieces({});
    EXPECT_EQ(stored(10007, "pieces"), engine::Variant(9));
}

class CharactersRelaunch : public test_support::LaunchTest {};

TEST_F(CharactersRelaunch, ProgressAndTheSelectionSurviveARestart) {
    launch();
    auto& characters = get<game::Characters>();
    get<game::PlayerData>().getPlayer().gold = 1000;
    // 55 pieces less the 50 of the unlock leave the 5 checked after the restart. The unlock's 50
    // diamonds must come from what a first launch gives, since only gold is set here.
    characters.add_chracter_pieces(10003, 55);
    // The unlock has to come before the next two calls: a locked character gains no level and
    // cannot be selected.
    characters.character_evoluation(10003);
    characters.character_level_up(characters.get_level_cost(1), 10003);
    characters.character_select(10003);
    relaunch();
    // Fetched again after the restart; the reference taken before it is not used any more.
    auto& again = get<game::Characters>();
    EXPECT_EQ(again.get_current_character_id(), 10003);
    const auto store = again.get_character_store(10003);
    EXPECT_EQ(store->quality, 1);
    EXPECT_EQ(store->level, 1);
    EXPECT_EQ(store->pieces, 5);
    // The first character stays as the first launch left it.
    EXPECT_EQ(again.get_character_store(10001)->quality, 1);
}

}  // namespace
