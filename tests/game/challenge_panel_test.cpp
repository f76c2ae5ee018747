// The challenge panel over the shipped tables: daily rows that claim, pay and move between
// their groups, the special row paid by its advert, challenge chains that advance, the doubling
// offer of every third lifetime claim, the day's chests opening in order, the counter chests,
// today's rows after a new morning, the closing count; and the difficulty package's panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/challenge/challenge_item_ui.h"
#include "game/assets/ui_res/challenge/counter_chest.h"
#include "game/assets/ui_res/challenge/panel_challenge.h"
#include "game/assets/ui_res/challenge/panel_difficulty.h"
#include "game/assets/ui_res/challenge/panel_reward_ui.h"
#include "game/assets/ui_res/challenge/task_item_ui.h"
#include "game/assets/ui_res/challenge/task_reward_ui.h"
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/config_row_reader.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/game_fixture.h"

namespace {

using game::ChallengeItemUi;
using game::GoalRow;
using game::PanelChallenge;
using game::TaskItemUi;

// Opens the challenge panel through the UI service over the shipped tables and checks what its
// rows and chests pay. The tests first move counters or record claims in the challenge service,
// then open the panel, find a row by the counter it serves, and press it. Results are read from
// three places: the player's currencies, the service's record of claims, and the group a row
// stands in. Rows move between the active, inactive and claimed groups as their state changes.
// Tips left by one claim are closed before the next, because they are looked up by name.
class ChallengePanel : public test_support::GameTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
    game::ChallengeManager& goals() { return get<game::ChallengeManager>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // Returns a borrowed pointer that is of no use once the panel has closed, so tests that close
    // it ask the UI by name whether it is still open. Counters should be moved before this call,
    // as the rows are read from them.
    PanelChallenge* open_panel() {
        auto* panel = ui().open_as<PanelChallenge>(PanelChallenge::NAME);
        step();
        return panel;
    }
    template <class Row>
    static std::vector<Row*> rows(engine::VBoxContainer* group) {
        // A copy of the list in child order, so a row that later changes group does not disturb a
        // caller's loop. Children of another type are left out.
        std::vector<Row*> out;
        for (engine::Node* child : group->get_children())
            if (auto* row = dynamic_cast<Row*>(child)) out.push_back(row);
        return out;
    }
    // The daily row of the task whose condition counts `key`, in whichever group it stands.
    TaskItemUi* task_row(PanelChallenge& panel, std::string_view key) {
        const PanelChallenge::Groups& g = panel.daily_groups();
        for (engine::VBoxContainer* group : {g.active, g.inactive, g.claimed}) {
            for (TaskItemUi* row : rows<TaskItemUi>(group)) {
                // A condition that cannot be found gives null, and its row is passed over.
                const game::ItemConditionItem* c = goals().condition_of(row->config()->condition);
                if (c && c->key == key) return row;
            }
        }
        return nullptr;
    }
    // Finds a chain by the goal it shows at the moment. The tests keep the returned row across
    // claims, since a chain moves on to its next goal in the same row.
    ChallengeItemUi* chain_row(PanelChallenge& panel, std::string_view key) {
        const PanelChallenge::Groups& g = panel.challenge_groups();
        for (engine::VBoxContainer* group : {g.active, g.inactive, g.claimed}) {
            for (ChallengeItemUi* row : rows<ChallengeItemUi>(group)) {
                if (row->shown()->condition->key == key) return row;
            }
        }
        return nullptr;
    }
    static bool in(const GoalRow* row, engine::VBoxContainer* group) {
        // A null row counts as not in the group, so a failed lookup fails the expectation instead
        // of crashing.
        return row && row->get_parent() == group;
    }
    // The tips a claim left open; the panel stays.
    void close_tips() {
        // Both names are closed whichever tip the claim opened, so one of them may not be open at
        // all.
        ui().close(game::PanelAdRewardTip::NAME);
        ui().close(game::PanelRewardTip::NAME);
        step();
    }
    void press(GoalRow* row) {
        // Emits the signal itself, so a repeated press still reaches the row's own handler, which
        // has to refuse it.
        row->button()->pressed.emit();
        step();
    }
};

TEST_F(ChallengePanel, ADailyClaimPaysItsRowMovesItAndAddsItsPoints) {
    // Reaches the daily goal of 15 exactly; the ENEMY counter is left at 0 so that its row shows
    // the unreached case.
    goals().trigger_task_daily_event("SPEND_POWER", 15);
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    TaskItemUi* row = task_row(*panel, "SPEND_POWER");
    TaskItemUi* unreached = task_row(*panel, "ENEMY");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(unreached, nullptr);
    EXPECT_TRUE(in(row, panel->daily_groups().active));
    EXPECT_EQ(row->state(), GoalRow::State::CLAIM);
    EXPECT_TRUE(in(unreached, panel->daily_groups().inactive));
    EXPECT_EQ(unreached->state(), GoalRow::State::GO);
    EXPECT_EQ(unreached->progress_label()->get_text(), "0/300");

    // Balances are noted before the claim, so the checks hold whatever the player starts with.
    const int64_t diamonds = player().diamond;
    const int64_t points = panel->current_point();
    const int64_t done = get<game::CustomData>().completed_daily_tasks.value;
    press(row);
    press(row);  // a second press pays nothing more
    // One reward after two presses.
    EXPECT_EQ(player().diamond, diamonds + row->config()->exchange.num);
    EXPECT_TRUE(goals().isGained_task_daily(row->config()->id));
    // The same row object has been moved to the claimed group, so the pointer found before the
    // claim still serves.
    EXPECT_TRUE(in(row, panel->daily_groups().claimed));
    EXPECT_EQ(row->state(), GoalRow::State::DONE);
    EXPECT_EQ(panel->current_point(), points + row->config()->point);
    EXPECT_EQ(panel->point_label()->get_text(), std::to_string(panel->current_point()));
    EXPECT_EQ(get<game::CustomData>().completed_daily_tasks.value, done + 1);
    EXPECT_NE(ui().get_ui(game::PanelRewardTip::NAME), nullptr);  // it shows what was paid
}

TEST_F(ChallengePanel, ADailyRowPaysWhateverItsRewardIs) {
    // A task row of tokens (the shipped tasks all pay crystals), on the token offer's counter.
    const game::ItemConditionItem* offers = nullptr;
    // Borrows the condition of a shipped task that counts GOLD, so that the made-up row below
    // refers to one that exists in the tables.
    for (const game::GameDRTaskDaily& row : goals().task_daily_config_Array()) {
        const game::ItemConditionItem* c = goals().condition_of(row.condition);
        if (c && c->key == "GOLD") offers = c;
    }
    ASSERT_NE(offers, nullptr);
    // The fields are laid out as the config reader expects them for a task row. The goal is
    // lowered to 1 so that a single event reaches it, and the claim is recorded under the id 900.
    const engine::Dictionary fields{
        {"id", 900},
        {"condition", engine::Dictionary{{"id", offers->id}, {"num", 1}}},
        {"exchange", engine::Dictionary{{"id", game::Currencies::REWARD_ID_GOLD}, {"num", 700}}},
        {"point", 10},
        {"special", false},
        {"navi", "TitleScreen.Shop.Gold"}};
    game::ConfigFault fault;
    game::ConfigRowReader reader(fields, fault);
    const game::GameDRTaskDaily tokens(reader);
    // The reader reports a bad or missing field through the fault, so it is checked before the row
    // is used.
    ASSERT_FALSE(fault) << fault.key << ": " << fault.problem;

    goals().trigger_task_daily_event("GOLD", 1);
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    // Added by hand, since the panel builds rows only for the tasks in the tables; show_ui then
    // gives it its count, 1 of 1, and its config.
    auto* row = panel->daily_groups().active->add_child(std::make_unique<TaskItemUi>());
    row->show_ui(false, goals().get_task_daily_count("GOLD"), tokens, *offers);
    step();
    ASSERT_EQ(row->state(), GoalRow::State::CLAIM);
    const int64_t gold = player().gold;
    const int64_t diamonds = player().diamond;
    press(row);
    EXPECT_EQ(player().gold, gold + 700);
    // The reward id decides the currency: 700 goes to gold and the diamonds stay as they were.
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_TRUE(goals().isGained_task_daily(900));
}

TEST_F(ChallengePanel, ASpecialRowIsClaimedByItsAdvertOnceAndGoesFirstAmongTheClaimed) {
    goals().trigger_task_daily_event("SPEND_POWER", 15);
    goals().trigger_task_daily_event("PATROL", 1);
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    // Claims an ordinary row first, so that the claimed group is not empty and the place of the
    // special row at its front means something.
    press(task_row(*panel, "SPEND_POWER"));
    TaskItemUi* special = task_row(*panel, "PATROL");
    ASSERT_NE(special, nullptr);
    ASSERT_TRUE(special->config()->special);
    // The goal is reached, yet the row asks for an advert where an ordinary one would offer the
    // claim.
    EXPECT_EQ(special->state(), GoalRow::State::AD);
    // Read after the first claim, so only the special row's points are added to it.
    const int64_t points = panel->current_point();
    const int64_t done = get<game::CustomData>().completed_daily_tasks.value;
    press(special);
    EXPECT_FALSE(goals().isGained_task_daily(special->config()->id));  // the advert plays
    // Long enough for the advert to finish; the claim and its points come only then.
    step(30);
    EXPECT_TRUE(goals().isGained_task_daily(special->config()->id));
    EXPECT_EQ(panel->current_point(), points + special->config()->point);
    EXPECT_EQ(get<game::CustomData>().completed_daily_tasks.value, done + 1);
    EXPECT_EQ(rows<TaskItemUi>(panel->daily_groups().claimed).front(), special);
}

TEST_F(ChallengePanel, AChainShowsItsNextGoalAfterEachClaimAndItsLastOneDone) {
    goals().trigger_challenge_event("ENEMY", 600);  // the goals 100 and 500 of 100, 500, 2000...
    // Past the chain's last goal of 25. Its rows are then marked as claimed in the service before
    // the panel opens, so the panel meets a finished chain.
    goals().trigger_challenge_event("BOSS", 30);
    for (const game::GameDRChallenge& row : goals().challenge_config_Array()) {
        const game::ItemConditionItem* c = goals().condition_of(row.condition);
        if (c && c->key == "BOSS") goals().gained_challenge(row.id);
    }
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    panel->_on_challenge_pressed();
    EXPECT_EQ(panel->title()->get_text(), "CHALLENGE");
    ChallengeItemUi* enemies = chain_row(*panel, "ENEMY");
    ASSERT_NE(enemies, nullptr);
    // 600 kills reach both 100 and 500; the lowest goal not yet claimed is shown first.
    EXPECT_EQ(enemies->shown()->condiNum, 100);
    press(enemies);
    // The row moves on at once, and since 600 also covers 500 it stays claimable in the active
    // group.
    EXPECT_EQ(enemies->shown()->condiNum, 500);
    EXPECT_EQ(enemies->state(), GoalRow::State::CLAIM);
    EXPECT_TRUE(in(enemies, panel->challenge_groups().active));
    close_tips();
    press(enemies);
    EXPECT_EQ(enemies->shown()->condiNum, 2000);
    // A claim takes nothing off the counter: 600 is still counted, now short of 2000, so the row
    // goes to the inactive group.
    EXPECT_EQ(enemies->progress_label()->get_text(), "600/2000");
    EXPECT_TRUE(in(enemies, panel->challenge_groups().inactive));

    ChallengeItemUi* bosses = chain_row(*panel, "BOSS");
    ASSERT_NE(bosses, nullptr);
    EXPECT_TRUE(in(bosses, panel->challenge_groups().claimed));
    EXPECT_EQ(bosses->state(), GoalRow::State::DONE);
    EXPECT_EQ(bosses->shown()->condiNum, 25);  // the chain's last goal
}

TEST_F(ChallengePanel, EveryThirdLifetimeClaimOffersToDoubleItForAnAdvert) {
    // Reaches the goals 1, 5, 10 and 25 together, so the row still has something to claim in each
    // of the three claims below.
    goals().trigger_challenge_event("BOSS", 30);
    // Two claims already made, so the next is the third.
    player().challenge_reward_count = 2;
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    ChallengeItemUi* bosses = chain_row(*panel, "BOSS");
    ASSERT_NE(bosses, nullptr);
    const auto claim = [&](bool offered, bool watch) {
        SCOPED_TRACE(player().challenge_reward_count + 1);
        const int64_t diamonds = player().diamond;
        // Read before the press, because the press moves the row on to the next goal and its
        // reward.
        const int64_t reward = bosses->shown()->config->exchange.num;
        press(bosses);
        EXPECT_EQ(player().diamond, diamonds + reward);  // the base is paid at the claim
        auto* offer = ui().get_ui_as<game::PanelAdRewardTip>(game::PanelAdRewardTip::NAME);
        // A failed assertion here leaves only the lambda; the test goes on with the next claim.
        ASSERT_EQ(offer != nullptr, offered);
        if (offer) {
            EXPECT_EQ(offer->ad_place_id(), "Challenge_Double");
        }
        // The advert path and the plain one exclude each other: with the advert a second reward is
        // added to the base, without it the button merely takes the offer as it stands.
        if (offer && watch) offer->on_ad_pressed();
        if (offer && !watch) offer->gain_button()->pressed.emit();
        // Gives the advert time to finish before the total is compared.
        step(30);
        EXPECT_EQ(player().diamond, diamonds + (watch ? 2 : 1) * reward);
        close_tips();
    };
    claim(true, false);   // the 3rd, closed without the advert: the base only
    claim(false, false);  // the 4th
    // Skips ahead to five, so the next claim is the sixth without spending one of the chain's
    // goals on the fifth.
    player().challenge_reward_count = 5;
    claim(true, true);  // the 6th, with the advert: twice
    // Doubling the reward still counts as one claim.
    EXPECT_EQ(player().challenge_reward_count, 6);
}

TEST_F(ChallengePanel, TheDaysChestsOpenInOrderAndAnUnreachableOneShowsItsContents) {
    // 40 points of claimed rows: the chests at 20 and 40 are reachable.
    int64_t points = 0;
    for (const game::GameDRTaskDaily& row : goals().task_daily_config_Array()) {
        // Takes only rows worth 10 points and none that would pass 40, so four rows are claimed
        // and the sum lands on 40 exactly.
        if (points + row.point > 40 || row.point != 10) continue;
        goals().gained_task_daily(row.id);
        points += row.point;
    }
    ASSERT_EQ(points, 40);
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->chests().size(), 3u);
    game::TaskRewardUi* first = panel->chests()[0];
    game::TaskRewardUi* second = panel->chests()[1];
    game::TaskRewardUi* third = panel->chests()[2];
    // It glows because 40 points reach it, but it does not shake, because the chest before it has
    // not been opened.
    EXPECT_TRUE(second->glowing());
    EXPECT_FALSE(second->shaking());
    // Pressed out of turn it pays nothing, and the first chest is the one that shakes.
    second->on_pressed();
    EXPECT_FALSE(goals().isGained_task_daily_reward(second->config()->id));
    EXPECT_TRUE(first->shaking());

    const int64_t gold = player().gold;
    first->on_pressed();
    step();
    EXPECT_TRUE(goals().isGained_task_daily_reward(first->config()->id));
    EXPECT_EQ(player().gold, gold + first->config()->exchange.front().num);
    EXPECT_FALSE(first->glowing());
    // Opening the first passes the turn to the second.
    EXPECT_TRUE(second->shaking());
    close_tips();

    // 40 points do not reach this one, so the press opens a preview and records no claim.
    third->on_pressed();
    step();
    EXPECT_NE(ui().get_ui(game::PanelPreviewReward::NAME), nullptr);
    EXPECT_FALSE(goals().isGained_task_daily_reward(third->config()->id));
}

TEST_F(ChallengePanel, AFullCounterChestPaysOnceAndDropsWhatWasCountedBeyondItsGoal) {
    auto& counters = get<game::CustomData>();
    // Two beyond the goal of 10: the label stops at 10/10. The other counter stays one short of
    // its goal of 8.
    counters.completed_daily_tasks.set_value(12);
    counters.accumulated_ad_rewards.set_value(7);
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->completion_chest()->label()->get_text(), "10/10");
    EXPECT_EQ(panel->ads_chest()->label()->get_text(), "7/8");

    // Sums the pieces of all the listed characters, so the check holds whichever of them receives
    // the reward. A record with no stored data adds 0.
    const auto pieces = [this] {
        int64_t sum = 0;
        for (const auto& record : get<game::Characters>().get_all_characters(true))
            sum += record.store ? record.store->pieces : 0;
        return sum;
    };
    const int64_t diamonds = player().diamond;
    const int64_t held = pieces();
    panel->ads_chest()->on_pressed();  // short of its goal: nothing
    EXPECT_EQ(player().diamond, diamonds);
    // Two presses with no step between them; the second finds the counter already at 0 and pays
    // nothing.
    panel->completion_chest()->on_pressed();
    panel->completion_chest()->on_pressed();
    step();
    EXPECT_EQ(player().diamond, diamonds + 30);
    EXPECT_EQ(pieces(), held + 2);
    // The counter goes from 12 to 0, not to 2.
    EXPECT_EQ(counters.completed_daily_tasks.value, 0);
    EXPECT_EQ(panel->completion_chest()->label()->get_text(), "0/10");
    EXPECT_NE(ui().get_ui(game::PanelRewardUi::NAME), nullptr);
}

TEST_F(ChallengePanel, AfterANewMorningTheFirstOpeningShowsTodaysRows) {
    const game::GameDRTaskDaily& login = goals().task_daily_config_Array().front();
    // A claim from the day before: its points would still show in the total if the panel opened on
    // old rows.
    goals().gained_task_daily(login.id);
    // The game runs on into the morning: the title menus' daily check registers it.
    eng().clock().set(get<game::App>().get_next_morning_timestamp() + 1);
    get<game::OtherData>().check_Daily_state();
    step(60);
    // The test does not ask the service for the daily reset itself, so the rows must be today's by
    // the time this first opening is done.
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    TaskItemUi* row = task_row(*panel, "LOGIN_COUNT");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(in(row, panel->daily_groups().active));
    // The login is already counted for the new day, so its row can be claimed straight away.
    EXPECT_EQ(row->state(), GoalRow::State::CLAIM);
    EXPECT_EQ(panel->current_point(), 0);
}

TEST_F(ChallengePanel, ItsCloseButtonCountsTheClosingAndAGoButtonDoesNot) {
    PanelChallenge* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    TaskItemUi* go = task_row(*panel, "ENEMY");
    ASSERT_NE(go, nullptr);
    press(go);  // leaves for a run: the panel closes itself
    // Asked by name, since the old pointer may no longer be used.
    EXPECT_EQ(ui().get_ui(PanelChallenge::NAME), nullptr);
    EXPECT_EQ(goals().challenge_inter_count(), 0);
    step(10);

    panel = open_panel();
    ASSERT_NE(panel, nullptr);
    // The panel's own close control is what adds to the closing count; leaving through a row's
    // button left it at 0.
    panel->close_control()->pressed.emit();
    step();
    EXPECT_EQ(ui().get_ui(PanelChallenge::NAME), nullptr);
    EXPECT_EQ(goals().challenge_inter_count(), 1);
}

TEST_F(ChallengePanel, ADifficultyPackageIsClaimedOnceAndOnlyWhenItMayBe) {
    // The package of character 1 for difficulty 3; the panel is given its id, not the row itself.
    const game::GameDRDifficulty* row = goals().get_unlock_difficulty(1, 3);
    ASSERT_NE(row, nullptr);
    const int64_t gold = player().gold;
    auto* shown = ui().open_as<game::PanelDifficulty>(
        game::PanelDifficulty::NAME,
        {{"config", row->id}, {"character_id", 1}, {"can_gain", false}});
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->gain_button()->is_visible());
    EXPECT_TRUE(shown->close_button()->is_visible());
    EXPECT_EQ(shown->rewards()->get_children().size(), row->exchange.size());
    // Called directly although the button is hidden, so the refusal has to lie in gain() and not
    // only in what is shown.
    shown->gain();
    EXPECT_EQ(player().gold, gold);
    EXPECT_FALSE(goals().is_gained_difficulty(1, 3));
    shown->close_button()->pressed.emit();
    step();

    auto* claim = ui().open_as<game::PanelDifficulty>(
        game::PanelDifficulty::NAME,
        {{"config", row->id}, {"character_id", 1}, {"can_gain", true}});
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->gain_button()->is_visible());
    // Called twice before any step, so the second call comes before a frame has passed; the gold
    // below must show one payment.
    claim->gain();
    claim->gain();
    step();
    EXPECT_EQ(player().gold, gold + row->exchange.front().num);
    EXPECT_TRUE(goals().is_gained_difficulty(1, 3));
    // A successful claim closes the panel by itself, whereas the one that could not be claimed
    // needed its close button.
    EXPECT_EQ(ui().get_ui(game::PanelDifficulty::NAME), nullptr);
}

}  // namespace
