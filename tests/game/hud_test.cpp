// The run's heads-up display: the bars and their flash, the countdown, the rows of what waits
// for the wave's end, the elite warning, the typed wave-end text, the achievement popup's queue,
// and the run scene feeding the life bar and the counters; with a picture of a wave in progress.
#include "game/ui/hud/hud.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/timer.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/entities/units/player.h"
#include "game/items/consumable_data.h"
#include "game/main/run_loot.h"
#include "game/main/wave_timer.h"
#include "game/scripts/gen/config_records.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/ui/hud/challenge_completed_ui.h"
#include "game/ui/hud/challenge_ui.h"
#include "game/ui/hud/invade_notify_ui.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "game/ui/hud/ui_things_to_process.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/hud/wave_cleared_label.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// Exercises the display's pieces mostly one at a time: each is added under the test's root, given
// its input by direct calls, and read back. Time moves only when frames are stepped, so anything
// that flashes, types, bounces or is freed late is checked after stepping. The last two tests load
// a whole run scene instead and drive the display through the run's state and the signals of the
// player, the loot and the scene. In those, figures set on the run before the load are what the
// display starts from, and later changes must arrive through calls or signals.
class HudTest : public test_support::RunSceneTest {
protected:
    // The node moves into the tree, which owns it from then on; the returned pointer is only
    // borrowed and keeps the concrete type, so the tests can call the widget's own methods.
    template <class T>
    T* add(std::unique_ptr<T> node) {
        return root()->add_child(std::move(node));
    }
    // Counts 60 frames to a second, cuts off the fraction and adds one frame, so a timer of the
    // same length has surely ended: 1.0 second gives 61 frames.
    void play_seconds(double seconds) { step(static_cast<int>(seconds * 60) + 1); }
};

TEST_F(HudTest, ABarFlashesOnlyWhenItFallsAfterItsFirstUpdate) {
    auto* bar = add(std::make_unique<game::UIProgressBar>("Bar", engine::colors::RED));
    // Setting the value directly does not count as an update, so the drop from 100 to 40 in the
    // first row is still the bar's first update and must not flash.
    bar->set_value(100);  // starts full
    struct Step {
        double current;
        double max;
        double shown;
        bool flashes;
    };
    // The rows run in order on one bar, and what is compared is the percentage, not the raw
    // number: 25 of 50 is 50 after 40, a rise although 25 is less than 40, and 12 of 40 is 30
    // after 50, a fall.
    const Step steps[] = {
        {40, 100, 40, false},  // the first update never flashes, lower as it is
        {25, 50, 50, false},   // a rise
        {50, 100, 50, false},  // the same value
        {12, 40, 30, true},    // a fall
        {-3, 40, 0, true},     // never below 0
        {5, 0, 0, false},      // no maximum yet: empty, not a fall
    };
    for (const Step& s : steps) {
        bar->update_value(s.current, s.max);
        EXPECT_DOUBLE_EQ(bar->get_value(), s.shown) << s.current << "/" << s.max;
        EXPECT_EQ(bar->is_flashing(), s.flashes) << s.current << "/" << s.max;
        // Waiting out the flash keeps the rows apart; otherwise a flash left from the fall to 0
        // would still be running when the row without a maximum is checked.
        play_seconds(game::UIProgressBar::FLASH_TIME);
        EXPECT_FALSE(bar->is_flashing());
    }
}

TEST_F(HudTest, AFallDuringTheFlashLengthensItAndTheUsualFillComesBackAtItsEnd) {
    auto* bar = add(std::make_unique<game::UIProgressBar>("Bar", engine::colors::RED));
    const auto usual = bar->get_theme_stylebox("fill");
    // This uses up the first update, which never flashes, so that the fall to 80 can.
    bar->update_value(100, 100);
    bar->update_value(80, 100);
    const auto flash = bar->get_theme_stylebox("fill");
    EXPECT_NE(flash, usual);
    // Cutting to whole frames loses less than one frame in each half, so half and then half + 2
    // frames together pass the end of the first flash. A flash still showing there can only come
    // from the second fall.
    const int half = static_cast<int>(game::UIProgressBar::FLASH_TIME * 60 / 2);
    step(half);
    bar->update_value(60, 100);
    EXPECT_EQ(bar->get_theme_stylebox("fill"), flash);
    step(half + 2);
    EXPECT_TRUE(bar->is_flashing()) << "the second fall started the flash again";
    EXPECT_EQ(bar->get_theme_stylebox("fill"), flash);
    play_seconds(game::UIProgressBar::FLASH_TIME);
    EXPECT_FALSE(bar->is_flashing());
    // The second fall came while the flash box was in place. If it had remembered that box as the
    // usual one, the bar would keep the flash look here.
    EXPECT_EQ(bar->get_theme_stylebox("fill"), usual);
}

TEST_F(HudTest, TheCountdownShowsTheWholeSecondsLeftRoundedUpUntilTheRunIsLost) {
    auto* clock = add(std::make_unique<engine::Timer>("Clock"));
    auto* label = add(std::make_unique<game::UIWaveTimer>());
    label->wave_timer = engine::Handle<engine::Timer>(clock);
    struct Case {
        double left;
        const char* shown;
    };
    for (const Case& c : {Case{12.1, "13"}, Case{5.5, "6"}, Case{0.5, "1"}}) {
        // The extra sixtieth of a second makes up for the frame that step() takes off the clock,
        // so about c.left remains when the label is read: 12.1 rounds up to 13.
        clock->start(c.left + 1.0 / 60);
        step();
        EXPECT_EQ(label->get_text(), c.shown) << c.left;
    }
    clock->stop();
    step();
    EXPECT_EQ(label->get_text(), "0");
    clock->start(30);
    // The label already reads 0 from the stopped clock, so this shows that a clock running with 30
    // seconds no longer reaches the text once the run is lost.
    label->is_run_lost = true;
    step();
    EXPECT_EQ(label->get_text(), "0");
}

TEST_F(HudTest, LevelUpsStackInOneMarkerAndItemBoxesLeaveOneIconAtATime) {
    auto* upgrades = add(std::make_unique<game::UIUpgradeToProcessList>());
    for (int64_t level = 1; level <= 3; ++level) upgrades->add_element("", level);
    ASSERT_EQ(upgrades->get_child_count(), 1u);
    auto* count = dynamic_cast<engine::Label*>(upgrades->get_child(0)->find_child("Count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->get_text(), "x3");
    // Each removal takes one level off the count, so the marker goes only with the third. The step
    // after it lets the node leave the tree before the children are counted.
    for (int64_t level = 1; level <= 3; ++level) upgrades->remove_element(level);
    step();
    EXPECT_EQ(upgrades->get_child_count(), 0u);
    upgrades->add_element("", 4);
    // The label must be looked up again, because the old marker and its label are gone. The new
    // marker counts from x1, not on from the earlier three.
    count = dynamic_cast<engine::Label*>(upgrades->get_child(0)->find_child("Count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->get_text(), "x1");

    auto* boxes = add(std::make_unique<game::UIConsumableToProcessList>());
    auto box = std::make_shared<game::ConsumableData>();
    boxes->add_element(box);
    boxes->add_element(box);
    // Both entries hold the same shared box, so a removal that matched every equal entry would
    // empty the list; one must stay.
    boxes->remove_element(box);
    step();
    EXPECT_EQ(boxes->element_count(), 1u);
    EXPECT_EQ(boxes->get_child_count(), 1u);
}

TEST_F(HudTest, TheEliteWarningBlinksForTwoAndAHalfSecondsThenHides) {
    auto* warning = add(std::make_unique<game::InvadeNotifyUI>());
    warning->play();
    EXPECT_TRUE(warning->is_visible());
    play_seconds(1.0);
    EXPECT_TRUE(warning->is_visible());
    // With the 61 frames before, these 97 make 158 frames, about 2.63 seconds, just past the two
    // and a half.
    play_seconds(1.6);
    EXPECT_FALSE(warning->is_visible());
}

TEST_F(HudTest, TheWaveEndTextTypesTheRunsOutcomeOneCharacterAtATime) {
    struct Case {
        bool last_wave;
        bool lost;
        const char* key;
    };
    // A lost run outranks the last wave: with both flags set the text is RUN_LOST, not RUN_WON.
    const Case cases[] = {{false, false, "WAVE_CLEARED"},
                          {true, false, "RUN_WON"},
                          {false, true, "RUN_LOST"},
                          {true, true, "RUN_LOST"}};
    for (const Case& c : cases) {
        auto* label = add(std::make_unique<game::WaveClearedLabel>());
        EXPECT_EQ(label->get_visible_characters(), 0);
        label->start(c.last_wave, c.lost);
        EXPECT_EQ(label->get_text(), c.key);
        play_seconds(game::WaveClearedLabel::REVEAL_PERIOD * 3);
        EXPECT_EQ(label->get_visible_characters(), 3) << c.key;
        // Forty more periods are ample for the longest key, the twelve characters of WAVE_CLEARED,
        // after which the timer must have stopped by itself.
        play_seconds(game::WaveClearedLabel::REVEAL_PERIOD * 40);
        EXPECT_TRUE(label->timer()->is_stopped()) << c.key;
        label->queue_free();
        step();
    }
}

TEST_F(HudTest, GoalsReachedWhileOneShowsWaitAndTheLastToComeShowsNext) {
    const auto& goals = get<game::App>().config()->TbConditionItem.get_data_list();
    ASSERT_GE(goals.size(), 3u);
    const game::ItemConditionItem& a = goals[0];
    const game::ItemConditionItem& b = goals[1];
    const game::ItemConditionItem& c = goals[2];
    auto* popup = add(std::make_unique<game::ChallengeCompletedUI>());
    SignalSpy started(popup->started);
    SignalSpy finished(popup->finished);

    std::vector<const game::ItemConditionItem*> shown;
    popup->on_achievement_completed(&a);
    shown.push_back(popup->achievement);
    popup->on_achievement_completed(&b);
    // While a shows, b and c wait, and the queue is taken from its back: c shows next and b last.
    popup->on_achievement_completed(&c);
    EXPECT_EQ(popup->achievement_queue.size(), 2u);
    EXPECT_EQ(popup->card()->name_label()->get_text(), a.name);
    for (int i = 0; i < 2; ++i) {
        play_seconds(game::ChallengeCompletedUI::SHOW_TIME);
        shown.push_back(popup->achievement);
        // The finished signal belongs to the whole series, not to one goal, so it must stay silent
        // while another goal takes over.
        EXPECT_TRUE(finished.empty());
    }
    EXPECT_EQ(shown, (std::vector<const game::ItemConditionItem*>{&a, &c, &b}));
    EXPECT_EQ(popup->card()->desc_label()->get_text(), b.desc);
    play_seconds(game::ChallengeCompletedUI::SHOW_TIME);
    EXPECT_EQ(started.count(), 3u);
    EXPECT_EQ(finished.count(), 1u);
    play_seconds(game::ChallengeCompletedUI::POP_TIME);
    EXPECT_FALSE(popup->is_visible());
}

TEST_F(HudTest, TheRunFillsTheLifeBarFromThePlayerAndTheCountersFromTheRun) {
    run().gold = 30;
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    game::Hud* hud = main->hud();
    game::Player* player = main->_player.get();
    ASSERT_NE(player, nullptr);
    const int64_t max = player->max_stats.health;
    EXPECT_DOUBLE_EQ(hud->life_bar->get_value(), 100);
    EXPECT_EQ(hud->life_label->get_text(), std::to_string(max) + " / " + std::to_string(max));
    EXPECT_EQ(hud->gold->label()->get_text(), "30");

    // The signal feeds the display without changing the player's health. It can flash because
    // loading the scene has already given the bar its first update.
    player->health_updated.emit(max / 2, max);
    EXPECT_LT(hud->life_bar->get_value(), 100);
    EXPECT_TRUE(hud->life_bar->is_flashing());
    EXPECT_EQ(hud->life_label->get_text(), std::to_string(max / 2) + " / " + std::to_string(max));

    // Going through add_gold is what tells the counter of the change and starts its bounce; 30 and
    // 12 make 42.
    run().add_gold(12);
    EXPECT_EQ(hud->gold->label()->get_text(), "42");
    EXPECT_TRUE(hud->gold->is_bouncing());
    play_seconds(game::UICounter::BOUNCE_TIME);
    EXPECT_FALSE(hud->gold->is_bouncing());
    EXPECT_EQ(hud->gold->get_scale(), (engine::Vector2{1, 1}));
}

TEST_F(HudTest, AWaveInProgressShowsTheWholeHudAtPhoneSize) {
    get<game::ProgressData>().save_tutorial(game::TutorialManager::SHOP_BUY);
    run().gold = 48;
    run().gold_coin_drop = 3;
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    play(4);
    auto& items = get<game::ItemService>();
    auto box = items.item_box;
    ASSERT_NE(box, nullptr);
    main->loot()->consumable_to_process_added.emit(box);
    main->loot()->consumable_to_process_added.emit(box);
    main->upgrade_to_process_added.emit(items.upgrade_to_process_icon, 1);
    main->upgrade_to_process_added.emit(items.upgrade_to_process_icon, 2);
    // The player is held through a handle and may be gone after the wave has played, hence the
    // test for null. Multiplying before dividing keeps the whole-number result: 10 health gives 70
    // / 10 = 7, where 7 / 10 first would give 0.
    if (game::Player* player = main->_player.get())
        player->health_updated.emit(player->max_stats.health * 7 / 10, player->max_stats.health);
    run().add_xp(6);
    play(1);
    game::Hud* hud = main->hud();
    const std::vector<const engine::Control*> pieces = {
        hud->life_bar,  hud->xp_bar,           hud->gold,
        hud->gold_coin, hud->wave_timer_label, hud->current_wave_label};
    for (const engine::Control* piece : pieces) {
        const engine::Rect2 r = piece->get_global_rect();
        EXPECT_TRUE(piece->is_visible_in_tree()) << piece->get_name();
        EXPECT_GE(r.position.x, 0) << piece->get_name();
        EXPECT_LE(r.end().x, 1080) << piece->get_name();
    }
    const auto dir = std::filesystem::temp_directory_path() / "kelb-run-screens";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(eng().display().save_screenshot(tree(), (dir / "hud.png").string()),
              engine::Error::OK);
}

}  // namespace
