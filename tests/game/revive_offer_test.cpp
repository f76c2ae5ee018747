// The revive offer on its own: the price by the revives taken, the give-up buttons held back
// for five seconds of running time, the countdown and its clock frozen and resumed, the road
// through the crystals offer and back, the one answer under every way it ends, the ad revive
// once a run, and the run scene holding the countdown while the window is out of focus.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_progress_bar.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/entities/units/player.h"
#include "game/main/wave_end.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::PanelRevive;

// The offer opened by name as the player's death opens it, from the second run on.
class ReviveOfferTest : public test_support::GameTest {
protected:
    // Set in the constructor, so the count is in place before any test opens an offer.
    ReviveOfferTest() { players().getPlayer().play_count = 2; }

    game::PlayerData& players() { return get<game::PlayerData>(); }
    // This and the next return references into the live data, so a test sets a balance or a count
    // by assigning to the call.
    int64_t& diamonds() { return players().getPlayer().diamond; }
    int64_t& revives() { return get<game::CustomData>().revives_count.value; }
    game::UI& ui() { return get<game::UI>(); }
    // Opens the panel and runs one step, so up to a sixtieth of a second is already gone from its
    // timers when a test starts to measure.
    PanelRevive* open_offer() {
        PanelRevive* panel = ui().open_as<PanelRevive>(PanelRevive::NAME);
        step();
        return panel;
    }
    // Null once the offer has closed, which is how the tests see that it ended.
    PanelRevive* offer() { return ui().get_ui_as<PanelRevive>(PanelRevive::NAME); }
    game::PanelCrystalsOffer* crystals_offer() {
        return ui().get_ui_as<game::PanelCrystalsOffer>(PanelRevive::CRYSTALS_OFFER);
    }
    // Sixty steps make a second, so 1.05 seconds are 63 steps. Rounding keeps a product that lands
    // just under a whole number from losing a step.
    void play(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
};

// The price starts at 15 and rises by 10 with each revive taken: 15, 25, 35. From the third on it
// is -1, and neither the diamond button nor the one leading to more crystals is shown, whatever
// the balance.
TEST_F(ReviveOfferTest, TheDiamondReviveCostsMoreByTheRevivesTakenAndShowsOnlyWhenCovered) {
    struct Case {
        int64_t taken, diamonds;
        int64_t cost;
        bool diamond_shown, buy_shown;
    };
    // The pairs sit on the edge of the price: 15 crystals cover a cost of 15 and 14 do not, and
    // likewise 25 and 20 against 25.
    for (const Case& c :
         {Case{0, 15, 15, true, false}, Case{0, 14, 15, false, true}, Case{1, 20, 25, false, true},
          Case{1, 25, 25, true, false}, Case{2, 100, 35, true, false},
          Case{3, 100, -1, false, false}, Case{5, 0, -1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.taken << " taken, " << c.diamonds << " diamonds");
        revives() = c.taken;
        diamonds() = c.diamonds;
        PanelRevive* panel = open_offer();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->revive_cost(), c.cost);
        EXPECT_EQ(panel->diamond_button()->is_visible(), c.diamond_shown);
        EXPECT_EQ(panel->get_diamonds_button()->is_visible(), c.buy_shown);
        if (c.diamond_shown) {
            EXPECT_EQ(panel->diamond_button()->value(), c.cost);
            EXPECT_FALSE(panel->diamond_button()->tag().color_locked());
        }
        // A press without the crystals, as a stale button would give, revives no one.
        panel->diamond_button()->pressed.emit();
        step();
        EXPECT_EQ(diamonds(), c.diamond_shown ? c.diamonds - c.cost : c.diamonds);
        EXPECT_EQ(revives(), c.diamond_shown ? c.taken + 1 : c.taken);
        EXPECT_EQ(offer() == nullptr, c.diamond_shown);
        // A refused press leaves the offer open. It is closed here so that the next case opens a
        // panel that reads its own numbers.
        ui().close(PanelRevive::NAME);
        step();
    }
}

TEST_F(ReviveOfferTest, TheGiveUpButtonsShowAfterFiveSecondsOfRunningTimeOnly) {
    PanelRevive* panel = open_offer();
    ASSERT_NE(panel, nullptr);
    // Checks at each look that the button and the widget agree, then answers for both.
    const auto give_up_shown = [panel] {
        EXPECT_EQ(panel->close_button()->is_visible(), panel->close_widget()->is_visible());
        return panel->close_button()->is_visible();
    };
    EXPECT_FALSE(give_up_shown());
    play(3);
    panel->pause_timer();
    // If held time counted, 3 and 4 seconds would make 7 and the buttons would show here. With
    // only running time counted, the next two plays reach 4.9 and then 5.1 seconds.
    play(4);  // held: does not count
    EXPECT_FALSE(give_up_shown());
    panel->resume_timer();
    play(1.9);
    EXPECT_FALSE(give_up_shown());
    play(0.2);
    EXPECT_TRUE(give_up_shown());
    // Every look at the buttons again hides them; only the give-up timer shows them.
    panel->update_view();
    EXPECT_FALSE(give_up_shown());
    // Longer than the whole five-second wait, which shows that the timer fires once and is not
    // started again by the refresh.
    play(6);
    EXPECT_FALSE(give_up_shown());
}

TEST_F(ReviveOfferTest, TheCountdownAndItsClockStopTogetherWhilePausedAndEndAtTheSixteenthTick) {
    PanelRevive* panel = open_offer();
    ASSERT_NE(panel, nullptr);
    test_support::SignalSpy answered(panel->game_revive);
    EXPECT_EQ(panel->time_label()->get_text(), "15");
    EXPECT_NEAR(panel->clock()->get_value(), PanelRevive::CLOCK_FULL, 2);
    // A little over a second, so that exactly one tick has fallen and the check does not rest on
    // the step where it falls.
    play(1.05);
    EXPECT_EQ(panel->time_label()->get_text(), "14");
    EXPECT_NEAR(panel->clock()->get_value(), PanelRevive::CLOCK_FULL * 14 / 15, 10);

    panel->pause_timer();
    // Taken after the pause and compared exactly below, since a held clock must not move at all.
    const double held_clock = panel->clock()->get_value();
    play(20);
    EXPECT_EQ(panel->time, 14);
    EXPECT_DOUBLE_EQ(panel->clock()->get_value(), held_clock);
    EXPECT_TRUE(answered.empty());

    panel->resume_timer();
    // Running time is now 14.05 seconds, the twenty held ones left out, so fourteen ticks have
    // taken 15 down to 1.
    play(13);
    EXPECT_EQ(panel->time_label()->get_text(), "1");
    EXPECT_NEAR(panel->clock()->get_value(), PanelRevive::CLOCK_FULL / 15, 10);
    play(1);
    EXPECT_EQ(panel->time_label()->get_text(), "0");
    // Reaching 0 is the fifteenth tick and does not end the offer. The player still has the second
    // until the next tick to answer.
    EXPECT_TRUE(answered.empty());
    play(1);
    EXPECT_EQ(answered.count(), 1u);
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(ReviveOfferTest, EveryWayTheOfferEndsAnswersOnceAndOnlyARevivePaysOut) {
    struct Case {
        const char* road;
        std::function<void(PanelRevive&)> act;
        // What the panel must report when it answers: true for giving up in any form, false for a
        // revive.
        bool death;
        int64_t spent;
    };
    const Case cases[] = {
        {"the countdown runs out", [this](PanelRevive&) { play(16.1); }, true, 0},
        {"the give-up button", [](PanelRevive& p) { p.close_button()->pressed.emit(); }, true, 0},
        {"the close widget", [](PanelRevive& p) { p.close_widget()->button()->pressed.emit(); },
         true, 0},
        {"crystals, pressed twice",
         [](PanelRevive& p) {
             // With one revive taken the price is 25, so the first press leaves 15 of the 40
             // crystals. The second must neither charge, nor count a revive, nor answer again.
             p.diamond_button()->pressed.emit();
             p.diamond_button()->pressed.emit();
         },
         false, 25},
        {"a rewarded ad",
         [this](PanelRevive& p) {
             p.ad_button()->pressed.emit();
             step(6);
         },
         false, 0},
        {"an ad answered after giving up",
         [this](PanelRevive& p) {
             // The advert is still running when the player gives up. Its reward comes to an offer
             // that has answered, so the revive count has to stay at 1.
             p.ad_button()->pressed.emit();
             p.close_button()->pressed.emit();
             step(2);
         },
         true, 0},
        {"freed with its scene before answering",
         [this](PanelRevive&) { ui().close(PanelRevive::NAME); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        revives() = 1;
        diamonds() = 40;
        PanelRevive* panel = open_offer();
        ASSERT_NE(panel, nullptr);
        int answers = 0;
        bool death = false;
        // The panel's verdict is read inside the signal, while the panel surely exists, because it
        // may be gone by the time of the checks. The connection ends with each pass, before the
        // locals it writes to.
        engine::ScopedConnection listen = panel->game_revive.connect(nullptr, [&, panel] {
            ++answers;
            death = panel->death;
        });
        c.act(*panel);
        step(3);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(death, c.death);
        EXPECT_EQ(offer(), nullptr);
        // An advert counts as a revive just as crystals do, so the price rises after either.
        EXPECT_EQ(revives(), c.death ? 1 : 2);
        EXPECT_EQ(diamonds(), 40 - c.spent);
        EXPECT_EQ(get<game::App>().player_invincible(), !c.death);
        // Invincibility belongs to App and outlives the panel. Left on, it would make the next
        // case that ends in death fail its check.
        get<game::App>().disbale_invincible();
    }
}

TEST_F(ReviveOfferTest, ShortOfCrystalsTheOfferWaitsOnTheCrystalsOfferAndComesBackRunning) {
    struct Case {
        const char* how;
        bool buys;
    };
    for (const Case& c : {Case{"bought", true}, Case{"closed", false}}) {
        SCOPED_TRACE(c.how);
        diamonds() = 0;
        PanelRevive* panel = open_offer();
        ASSERT_NE(panel, nullptr);
        // Four seconds leave 11 on the countdown and one second before the give-up buttons, which
        // is the state the offer must come back to.
        play(4);
        ASSERT_TRUE(panel->get_diamonds_button()->is_visible());
        panel->get_diamonds_button()->pressed.emit();
        step();
        game::PanelCrystalsOffer* crystals = crystals_offer();
        ASSERT_NE(crystals, nullptr);
        EXPECT_EQ(crystals->previous_panel_type(),
                  game::PanelCrystalsOffer::PREV_PANEL_TYPE::REVIVE);
        EXPECT_TRUE(panel->is_timer_paused());
        // More than enough time for both timers to run out if either were still going.
        play(10);
        EXPECT_EQ(panel->time, 11);
        EXPECT_FALSE(panel->close_button()->is_visible());

        if (c.buys) {
            crystals->buy_button()->pressed.emit();
            step();
            auto* store = ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME,
                                                           game::UI::UI_LAYER::MIDDLE);
            ASSERT_NE(store, nullptr);
            store->buy_button()->pressed.emit();
            step(3);
        } else {
            crystals->close_button()->pressed.emit();
        }
        step();
        EXPECT_EQ(crystals_offer(), nullptr);
        // The same panel and not a new one, since a new one would start again at 15.
        ASSERT_EQ(offer(), panel);
        // The offer has to be the last among its siblings again after the crystals offer was
        // opened over it.
        EXPECT_EQ(panel->get_parent()->get_child(panel->get_parent()->get_child_count() - 1),
                  panel);
        EXPECT_FALSE(panel->is_timer_paused());
        // Bought crystals cover the price, so the diamond button replaces the one that leads to
        // the crystals offer. A plain close leaves the buttons as they were.
        EXPECT_EQ(panel->diamond_button()->is_visible(), c.buys);
        EXPECT_EQ(panel->get_diamonds_button()->is_visible(), !c.buys);
        // Both timers go on from where they stopped, a second short of the next tick and of
        // the give-up buttons.
        play(0.9);
        EXPECT_EQ(panel->time, 11);
        EXPECT_FALSE(panel->close_button()->is_visible());
        play(0.2);
        EXPECT_EQ(panel->time, 10);
        EXPECT_TRUE(panel->close_button()->is_visible());
        ui().close(PanelRevive::NAME);
        step();
    }
}

TEST_F(ReviveOfferTest, AnOfferThatEndedBehindTheCrystalsOfferIsNotOpenedAgain) {
    diamonds() = 0;
    PanelRevive* panel = open_offer();
    ASSERT_NE(panel, nullptr);
    panel->get_diamonds_button()->pressed.emit();
    step();
    ASSERT_NE(crystals_offer(), nullptr);
    // The pointer to the panel is of no use from here on. What remains is the crystals offer,
    // which still remembers that it came from the revive offer.
    ui().close(PanelRevive::NAME);
    step();
    crystals_offer()->close_button()->pressed.emit();
    step();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(crystals_offer(), nullptr);
}

TEST_F(ReviveOfferTest, WithoutACrystalsOfferTheCountdownGoesOn) {
    diamonds() = 0;
    PanelRevive* panel = open_offer();
    ASSERT_NE(panel, nullptr);
    // With this directory the crystals offer cannot be found and does not open. No panel would
    // then ever close and resume the timers, so the countdown must not be left paused.
    ui().ui_dir = "res://nowhere";
    panel->get_diamonds_button()->pressed.emit();
    step();
    EXPECT_FALSE(panel->is_timer_paused());
    play(1.05);
    EXPECT_EQ(panel->time, 14);
}

// ---- through the player's death

class ReviveOfferPlayerTest : public ReviveOfferTest {
protected:
    static constexpr engine::Vector2 ARENA{2048, 2240};

    // Sets the run's stats before any player exists, since they are read when the player is made.
    // No dodge and no revives taken give a known start.
    ReviveOfferPlayerTest() {
        run().effects.set("stat_max_hp", 100);
        run().effects.set("stat_dodge", 0);
        revives() = 0;
    }

    game::Player* make_player() {
        // The instance joins the arena before it is set up, and the item effects are applied
        // before init, so that the player starts on the stats set above.
        auto* player = dynamic_cast<game::Player*>(
            arena_->add_child(eng().scenes().instance(game::Player::SCENE)));
        player->set_position(ARENA / 2);
        player->apply_items_effects();
        player->init({0, 0}, ARENA);
        return player;
    }

    // Made by its initialiser, after the base fixture and before the constructor body. The root
    // owns the node.
    engine::Node2D* arena_ = root()->add_child(std::make_unique<engine::Node2D>("Arena"));
};

TEST_F(ReviveOfferPlayerTest, OnlyTheRunsFirstOfferCarriesTheAdButtonWhetherUsedOrNot) {
    diamonds() = 100;
    game::Player* player = make_player();
    player->die();
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(offer()->ad_button()->is_visible());
    offer()->diamond_button()->pressed.emit();  // revived without the ad
    step();
    ASSERT_FALSE(player->dead);
    // The second death waits until the grace after a revive has passed, with a tenth of a second
    // to spare.
    play(game::Player::REVIVE_GRACE + 0.1);
    player->die();
    ASSERT_NE(offer(), nullptr);
    EXPECT_FALSE(offer()->ad_button()->is_visible());
    // The first revive was paid for and counted, so the second offer costs 25 and not 15.
    EXPECT_EQ(offer()->revive_cost(), 25);
    offer()->close_button()->pressed.emit();
    step();
    EXPECT_TRUE(player->dead);
    // Giving up ends the run for good, and the count goes back to 0, so the next run's price
    // starts at 15 again.
    EXPECT_EQ(revives(), 0);
}

// ---- the run scene and the window's focus

class ReviveOfferFocusTest : public test_support::RunSceneTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
};

TEST_F(ReviveOfferFocusTest, AnUnfocusedWindowHoldsTheCountdownWhileTheRunGoesOn) {
    struct Case {
        const char* what;
        std::function<void(game::RunScene&, PanelRevive&)> arrange;
        bool paused_before;  // the crystals offer already holds the countdown
        // Whether the countdown stands still while the focus is away, whoever paused it.
        bool holds;
    };
    const Case cases[] = {
        {"a running wave", [](game::RunScene&, PanelRevive&) {}, false, true},
        {"a lost run", [](game::RunScene& m, PanelRevive&) { m.wave_end()->_is_run_lost = true; },
         false, false},
        {"a won run",
         [](game::RunScene& m, PanelRevive&) { m.wave_end()->_is_all_boss_died = true; }, false,
         false},
        {"a tutorial bubble",
         [this](game::RunScene&, PanelRevive& p) {
             // The bubble points at a control of the offer itself, so the offer is open under it,
             // and still the loss of focus must not pause the countdown.
             get<game::TutorialManager>().show_panel_by_control(p.ad_button(),
                                                                game::TutorialManager::LEVEL_UP);
         },
         false, false},
        {"held by the crystals offer", [](game::RunScene&, PanelRevive&) {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::RunScene* main = load();
        ASSERT_NE(main, nullptr);
        auto* panel = ui().open_as<PanelRevive>(PanelRevive::NAME);
        ASSERT_NE(panel, nullptr);
        step();
        // The state is arranged before the focus goes, because the scene decides at that moment
        // whether to pause.
        c.arrange(*main, *panel);
        if (c.paused_before) panel->pause_timer();
        tree().focus_lost.emit();
        EXPECT_EQ(panel->is_timer_paused(), c.holds);
        // A second and a half: one tick where the countdown runs, giving 14, and none where it is
        // held at 15.
        step(90);
        EXPECT_EQ(panel->time, c.holds ? 15 : 14);
        tree().focus_gained.emit();
        // Only what the focus paused, the focus resumes.
        EXPECT_EQ(panel->is_timer_paused(), c.paused_before);
        ui().close(PanelRevive::NAME);
        // Bubbles are kept by the manager and not by the scene, so they are freed before the next
        // case. The loop ends because each call takes the front panel off the list.
        auto& tutorials = get<game::TutorialManager>();
        while (!tutorials.panels.empty()) tutorials.free_panel(tutorials.panels.front());
        step();
    }
}

}  // namespace
