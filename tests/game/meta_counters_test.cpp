// The meta features' counters as they stand: the module statuses of the tutorial, the daily-task
// and seven-day counters, and the zone packs with the outcome of the last run, all kept across
// launches.
#include <gtest/gtest.h>

#include "game/assets/ui_res/panel_chapter_gift.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;

// The constructor launches the game, so a test body starts with the singletons in place. The
// accessors look their singleton up at every call instead of keeping a reference, which lets a
// test go on using them after relaunch().
class MetaCounters : public test_support::LaunchTest {
protected:
    MetaCounters() { launch(); }
    TutorialManager& tutorials() { return get<TutorialManager>(); }
    game::DangerPackManager& packs() { return get<game::DangerPackManager>(); }
};

TEST_F(MetaCounters, AModuleUnlocksOnceAndItsTutorialCompletesOnlyWhenUnlocked) {
    // Both spies are connected before the first call, so their counts cover the whole test.
    test_support::SignalSpy unlocked(tutorials().module_unlock);
    test_support::SignalSpy next(tutorials().tutorial_complete);
    tutorials().complete_moduel_tutorial(TutorialManager::FUND);
    EXPECT_FALSE(tutorials().is_module_unlock(TutorialManager::FUND));
    tutorials().set_module_unlock(TutorialManager::FUND);
    // The second unlock is deliberate: the signal count has to stay at 1, and the status at 1,
    // when a module is unlocked twice.
    tutorials().set_module_unlock(TutorialManager::FUND);
    EXPECT_EQ(unlocked.count(), 1u);
    EXPECT_EQ(tutorials().get_module_status(TutorialManager::FUND), 1);
    tutorials().set_external_type(TutorialManager::FUND);
    tutorials().complete_moduel_tutorial(TutorialManager::FUND);
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::FUND));
    EXPECT_FALSE(tutorials().is_tutorial_opened());
    // The count of 2 matches the two completion calls so far, the one made while FUND was still
    // locked included.
    EXPECT_EQ(next.count(), 2u);

    // The talent's tutorial opens the sign-in and the daily tasks, even while it is locked.
    tutorials().complete_moduel_tutorial(TutorialManager::TALENT, false);
    EXPECT_FALSE(tutorials().is_module_unlock(TutorialManager::TALENT));
    EXPECT_TRUE(tutorials().is_module_unlock(TutorialManager::DAILY_SIGN));
    EXPECT_TRUE(tutorials().is_module_unlock(TutorialManager::DAILY_TASK));
    // With false as its second argument the completion leaves the count at 2, although it still
    // unlocks the two other modules.
    EXPECT_EQ(next.count(), 2u);

    relaunch();
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::FUND));
    EXPECT_TRUE(tutorials().is_module_unlock(TutorialManager::DAILY_SIGN));
    // TALENT was locked when last checked, yet the loop below expects it completed as well, so
    // skipping does not need an unlock first.
    tutorials().Skip_All_Moudle_Tutorial();
    for (auto type : TutorialManager::ALL_MODULES)
        EXPECT_TRUE(tutorials().is_module_tutorial_completed(type)) << type;
}

TEST_F(MetaCounters, DailyTaskAndSevenDayCountersAddUpAndStay) {
    auto& tasks = get<game::ChallengeManager>();
    auto& seven = get<game::SevenDayManager>();
    // These events add up: 5 and 5 are read back as 10 after the relaunch.
    tasks.trigger_task_daily_event("SPEND_POWER", 5);
    tasks.trigger_task_daily_event("SPEND_POWER", 5);
    seven.trigger_task_event("GOLD", 30);
    seven.trigger_task_event("GOLD", 12);
    // Unlike the GOLD events, this kind keeps the highest value: 4 and then 2 leave 4, where a sum
    // would give 6 and the latest value 2.
    seven.trigger_task_event2("PLAYER_LEVEL", 4);
    seven.trigger_task_event2("PLAYER_LEVEL", 2);
    relaunch();
    // The managers are fetched again here; the references above were taken before the relaunch.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("SPEND_POWER"), 10);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("GOLD"), 42);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("PLAYER_LEVEL"), 4);
}

TEST_F(MetaCounters, TheZonePackOfferComesOnEverySecondLossInAZone) {
    // Zones 1 to 3 are made reachable. The loop further down buys exactly these three packs, so a
    // change here has to be matched there.
    get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->max_zone_id = 3;
    EXPECT_TRUE(packs().is_last_danger_lost());  // before any run
    // The first loss in zone 2 brings no offer, the second does. Both losses name the same zone,
    // because the count is kept for each zone.
    packs().danger_lost(2);
    EXPECT_FALSE(packs().Check_popup_danger_pack(2));
    packs().danger_lost(2);
    // This call does more than answer: when the offer is due it also brings up the gift panel,
    // which is looked up after the next step.
    EXPECT_TRUE(packs().Check_popup_danger_pack(2));
    // The zone gift opens, on the first zone's pack while that one is unbought.
    step();
    auto* gift = get<game::UI>().get_ui_as<game::PanelChapterGift>(game::PanelChapterGift::NAME);
    ASSERT_NE(gift, nullptr);
    // The losses were in zone 2, but the panel shows page 1, since the first zone's pack has not
    // been bought.
    EXPECT_EQ(gift->page(), 1);
    EXPECT_EQ(packs().get_last_danger(), 2);

    test_support::SignalSpy bought(packs().danger_pack_purchase);
    for (int64_t zone : {1, 2, 3}) packs().gain_danger_pack(packs().zone_pack_id(zone));
    EXPECT_EQ(bought.count(), 3u);
    EXPECT_EQ(bought.last(), "com.morquell.games.kelb.zonepack3");
    EXPECT_FALSE(packs().Check_popup_danger_pack(2));  // every pack of the open zones is bought

    packs().danger_won(3);
    EXPECT_FALSE(packs().is_last_danger_lost());
    // Cancelling after the win leaves the last zone at 3, the one that was won.
    packs().danger_cancel();
    EXPECT_EQ(packs().get_last_danger(), 3);
    relaunch();
    // The bought pack, the outcome and the last zone are read from a freshly fetched manager, so
    // all three must have been saved.
    EXPECT_TRUE(get<game::DangerPackManager>().isGained_danger_pack(2));
    EXPECT_FALSE(get<game::DangerPackManager>().is_last_danger_lost());
    EXPECT_EQ(get<game::DangerPackManager>().get_last_danger(), 3);
}

}  // namespace
