// The level-up choice: which panels offer the claim all and the ad reroll, what the draws and
// the gold rerolls give, and that every shown level answers exactly once, whichever way it
// ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/ui/menus/upgrades/upgrade_ui.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using Tutorial = game::TutorialManager;
using Upgrade = std::shared_ptr<game::UpgradeData>;
using test_support::SignalSpy;

// Shows level-up panels on a canvas layer of their own, drives them through their handlers and
// reads the cards, the run's gold and counters, and the upgrade_selected signal. A level starts
// with show_upgrade_options and ends with a pick, a claim all, or the close of the tier-up offer
// that a pick can open in the UI. The claim-all count lives in the run and not in the panel, so a
// fresh panel does not by itself start it over. Adverts report back after some frames, so steps
// follow each advert press before its effect is checked.
class LevelUpChoice : public test_support::GameTest {
protected:
    // The level-up tutorial is saved as done, so the tests meet the panel as a player past that
    // tutorial does.
    LevelUpChoice() { get<game::ProgressData>().save_tutorial(Tutorial::LEVEL_UP); }
    // A fresh panel of a wave's run scene.
    game::PanelUpgrade* make_panel() {
        // The old layer takes its panel with it, so a pointer from an earlier call must not be
        // used after this one. The step below lets the queued removal happen and the new panel
        // settle before a level is shown.
        if (layer_) layer_->queue_free();
        layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("UI", 1));
        auto* panel = layer_->add_child(std::make_unique<game::PanelUpgrade>());
        step();
        return panel;
    }
    void learn_shop_lock() { get<game::ProgressData>().save_tutorial(Tutorial::SHOP_LOCK); }
    // Null while no offer is open, which the tests read as the sign that a pick went through at
    // once.
    game::UiAdStatUpgrade* tier_up_offer() {
        return get<game::UI>().get_ui_as<game::UiAdStatUpgrade>(game::UiAdStatUpgrade::NAME);
    }
    // The card is named by its place in the current draw. at() throws on an index past the end, so
    // a draw that came out short cannot go unnoticed.
    void pick(game::PanelUpgrade* panel, size_t card) {
        panel->on_choose_button_pressed(panel->_upgrade_datas.at(card));
        step();
    }
    // Gives the first match in list order, or null when the list holds nothing of that tier.
    static Upgrade of_tier(const std::vector<Upgrade>& all, game::Tier tier) {
        for (const Upgrade& u : all) {
            if (u->tier == tier) return u;
        }
        return nullptr;
    }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(LevelUpChoice, EveryThirdPanelAndTheStartBuffOfferTheClaimAll) {
    struct Show {
        bool start_buff;
        bool claim_all;
    };
    game::PanelUpgrade* panel = make_panel();
    // The start buff restarts the count: the third panel after it is the next claim-all one.
    const std::vector<Show> shows = {{false, false}, {false, false}, {false, true},  {false, false},
                                     {true, true},   {false, false}, {false, false}, {false, true}};
    // Index 4 would be just the second show of its count, and the start buff forces the claim all
    // there. The count then runs over indexes 5, 6 and 7, so 7 offers it again; had the count not
    // restarted, index 5 would have been the third.
    for (size_t i = 0; i < shows.size(); ++i) {
        SCOPED_TRACE(i);
        panel->show_upgrade_options(3, 0, shows[i].start_buff);
        EXPECT_EQ(panel->_show_claim_all, shows[i].claim_all);
        EXPECT_EQ(panel->_ad_cliam_button->is_visible(), shows[i].claim_all);
        // On a claim-all panel the whole card is the button.
        EXPECT_EQ(panel->card(0)->card_button()->is_visible(), shows[i].claim_all);
        EXPECT_EQ(panel->card(0)->choose_button()->is_visible(), !shows[i].claim_all);
    }
}

TEST_F(LevelUpChoice, ClaimAllDrawsByTierIndexAndTheAdRerollComesFromLevelSix) {
    struct Case {
        int64_t level;
        game::Tier claim_all_tier;
        bool ad_reroll;
    };
    // Levels 5 and 6 are neighbours on purpose: between them the claim-all tier goes from uncommon
    // to rare and the ad reroll appears. Level 15 shows the legendary tier.
    for (const Case& c : {Case{5, game::Tier::UNCOMMON, false}, Case{6, game::Tier::RARE, true},
                          Case{15, game::Tier::LEGENDARY, true}}) {
        SCOPED_TRACE(c.level);
        game::PanelUpgrade* panel = make_panel();
        // Two shows count as done, so the next one is the third and offers the claim all, whatever
        // the previous case left behind.
        run().upgrade_claim_all_count = 2;
        panel->show_upgrade_options(c.level);
        ASSERT_TRUE(panel->_show_claim_all);
        ASSERT_EQ(panel->_upgrade_datas.size(), 3u);
        for (const Upgrade& u : panel->_upgrade_datas) EXPECT_EQ(u->tier, c.claim_all_tier);
        EXPECT_EQ(panel->ad_reroll_button()->is_visible(), c.ad_reroll);
        // This show is the first of a new count, so the claim all goes, while the ad reroll
        // follows the level and stays as it was.
        panel->show_upgrade_options(c.level);
        EXPECT_FALSE(panel->_show_claim_all);
        EXPECT_EQ(panel->ad_reroll_button()->is_visible(), c.ad_reroll);
    }
}

TEST_F(LevelUpChoice, GoldRerollsRiseThroughTheWaveAndNeedTheGold) {
    run().current_wave = 3;
    run().gold = 100;
    game::PanelUpgrade* panel = make_panel();
    panel->show_upgrade_options(2);
    EXPECT_EQ(panel->_reroll_price, 4);
    // At wave 3 the price opens at 4, and each reroll paid raises it by one, so the gold goes from
    // 100 to 96, 91 and 85.
    for (int64_t price : {4, 5, 6}) {
        SCOPED_TRACE(price);
        const int64_t gold = run().gold;
        // A copy, because the reroll replaces the panel's list. The ids are compared below, so the
        // same upgrade in another tier would also count as a repeat.
        const std::vector<Upgrade> before = panel->_upgrade_datas;
        panel->_on_RerollButton_pressed();
        EXPECT_EQ(run().gold, gold - price);
        for (const Upgrade& u : panel->_upgrade_datas) {
            for (const Upgrade& old : before) EXPECT_NE(u->upgrade_id, old->upgrade_id);
        }
        // The card must hold the very object that was drawn, or the player would see one upgrade
        // and be given another.
        EXPECT_EQ(panel->card(0)->upgrade_data, panel->_upgrade_datas[0]);
        // A second press within the guard does nothing.
        panel->_on_RerollButton_pressed();
        EXPECT_EQ(run().gold, gold - price);
        // Waits out the guard, its seconds turned into frames at 60 a second with two to spare;
        // otherwise the next turn's press would be swallowed.
        step(static_cast<int>(game::PanelUpgrade::BUTTON_DELAY * 60) + 2);
    }
    // The wave's next level-up goes on at the price reached.
    pick(panel, 0);
    panel->show_upgrade_options(3, 1);
    EXPECT_EQ(panel->_reroll_price, 7);
    EXPECT_EQ(panel->reroll_button()->value(), 7);
    // One short of the 7 asked for, so the press must take nothing, not even the gold that is
    // there.
    run().gold = 6;
    panel->_on_RerollButton_pressed();
    EXPECT_EQ(run().gold, 6);
}

TEST_F(LevelUpChoice, TheAdRerollBringsACardDrawnAsForLevelTen) {
    game::PanelUpgrade* panel = make_panel();
    panel->show_upgrade_options(7);
    const int64_t ads = run().upgrade_stat_ad_play_count;
    panel->_on_AdReollButton_pressed();
    step(6);
    EXPECT_EQ(run().upgrade_stat_ad_play_count, ads + 1);
    ASSERT_EQ(panel->_upgrade_datas.size(), 3u);
    int rare = 0;
    for (const Upgrade& u : panel->_upgrade_datas) rare += u->tier == game::Tier::RARE ? 1 : 0;
    // At least one and not exactly one: the test holds the reroll to its rare card and leaves the
    // tiers of the other two open.
    EXPECT_GE(rare, 1);
    // The last card is compared with the draw, so a redraw of the row that stopped early would
    // show.
    EXPECT_EQ(panel->card(2)->upgrade_data, panel->_upgrade_datas[2]);
}

TEST_F(LevelUpChoice, ClaimAllAddsTheThreeAndAnswersNone) {
    game::PanelUpgrade* panel = make_panel();
    // The last argument is the start buff, which brings the claim all on the first show without
    // two shows before it.
    panel->show_upgrade_options(1, 0, true);
    const std::vector<Upgrade> shown = panel->_upgrade_datas;
    const size_t before = run().temp_upgrade_stats.size();
    // Both spies have to be connected before the press, since they count what is emitted from then
    // on.
    SignalSpy<Upgrade> answers(panel->upgrade_selected);
    SignalSpy<std::vector<Upgrade>> all(panel->upgrade_selected_all);
    panel->_on_AdClaimButton_pressed();
    step(6);
    ASSERT_EQ(answers.count(), 1u);
    // A claimed level answers on two signals: a null on upgrade_selected tells whoever waits for
    // the level that it is over with no single pick, and upgrade_selected_all carries the three
    // cards in the order shown.
    EXPECT_EQ(answers.last(), nullptr);
    ASSERT_EQ(all.count(), 1u);
    EXPECT_EQ(all.last(), shown);
    // The three are in the run without any listener having added them, so a listener that added
    // the list as well would count them twice.
    ASSERT_EQ(run().temp_upgrade_stats.size(), before + 3);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_EQ(tier_up_offer(), nullptr);
}

TEST_F(LevelUpChoice, APickWaitsForTheTierUpOfferOnlyBelowLegendaryOnceTheLockIsLearnt) {
    struct Case {
        const char* name;
        bool lock_learnt;
        game::Tier tier;
        bool offered;
    };
    // The lock, once learnt, stays learnt: the case without it comes first.
    for (const Case& c : {Case{"lock not learnt", false, game::Tier::COMMON, false},
                          Case{"common, lock learnt", true, game::Tier::COMMON, true},
                          Case{"legendary", true, game::Tier::LEGENDARY, false}}) {
        SCOPED_TRACE(c.name);
        if (c.lock_learnt) learn_shop_lock();
        game::PanelUpgrade* panel = make_panel();
        panel->show_upgrade_options(2);
        // Taken from the service's list and not from the draw, whose tiers are left to chance; the
        // handler takes an upgrade that is not on a card.
        const Upgrade chosen = of_tier(get<game::ItemService>().upgrades, c.tier);
        ASSERT_NE(chosen, nullptr);
        SignalSpy<Upgrade> answers(panel->upgrade_selected);
        panel->on_choose_button_pressed(chosen);
        step();
        EXPECT_EQ(tier_up_offer() != nullptr, c.offered);
        if (auto* offer = tier_up_offer()) {
            // While the offer is open the level is still unanswered, because the upgrade may yet
            // change its tier.
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(offer->current_card()->upgrade_data, chosen);
            // The offer is the same upgrade one tier up. The common case is the one that reaches
            // this block, so the uncommon tier can be written out.
            EXPECT_EQ(offer->next_upgrade->upgrade_id, chosen->upgrade_id);
            EXPECT_EQ(offer->next_upgrade->tier, game::Tier::UNCOMMON);
            offer->_on_no_pressed();
            step();
        }
        // The three cases meet here: the answer came at once where nothing was offered and after
        // the refusal where something was, each time with the chosen upgrade itself.
        ASSERT_EQ(answers.count(), 1u);
        EXPECT_EQ(answers.last(), chosen);
    }
}

TEST_F(LevelUpChoice, EveryShownLevelAnswersOnceHoweverItEnds) {
    // TIER_UP_FREED is the offer closed from outside, with neither of its buttons pressed.
    enum class End { PICK, DOUBLE_PICK, TIER_UP_AD, TIER_UP_REFUSED, TIER_UP_FREED, CLAIM_ALL };
    struct Case {
        const char* name;
        End end;
        bool upgraded;
    };
    // With the lock learnt and a common upgrade picked, a pick opens the tier-up offer, so the
    // plain picks below have to get past it too.
    learn_shop_lock();
    const Upgrade common = of_tier(get<game::ItemService>().upgrades, game::Tier::COMMON);
    for (const Case& c :
         {Case{"pick", End::PICK, false}, Case{"two picks", End::DOUBLE_PICK, false},
          Case{"tier-up ad", End::TIER_UP_AD, true},
          Case{"tier-up refused", End::TIER_UP_REFUSED, false},
          Case{"tier-up freed", End::TIER_UP_FREED, false},
          Case{"claim all", End::CLAIM_ALL, false}}) {
        SCOPED_TRACE(c.name);
        game::PanelUpgrade* panel = make_panel();
        panel->show_upgrade_options(2, 0, c.end == End::CLAIM_ALL);
        SignalSpy<Upgrade> answers(panel->upgrade_selected);
        auto& ads = get<game::AdManager>();
        switch (c.end) {
            case End::CLAIM_ALL: panel->_on_AdClaimButton_pressed(); break;
            case End::DOUBLE_PICK:
                get<game::ProgressData>().save_tutorial(Tutorial::SHOP_LOCK);
                panel->on_choose_button_pressed(common);
                // No step lies between the two presses, so the second arrives before a frame has
                // passed and must not add an answer.
                panel->on_choose_button_pressed(common);
                break;
            default: panel->on_choose_button_pressed(common);
        }
        step();
        // The claim all opens no offer and passes by. Closing the offer through the UI has to end
        // like a refusal: the panel still owes an answer and gives the common card.
        if (auto* offer = tier_up_offer()) {
            if (c.end == End::TIER_UP_AD) offer->_on_AdPowerUpButton_pressed();
            if (c.end == End::TIER_UP_REFUSED) offer->_on_no_pressed();
            if (c.end == End::TIER_UP_FREED || c.end == End::PICK || c.end == End::DOUBLE_PICK)
                get<game::UI>().close2(game::UiAdStatUpgrade::NAME);
        }
        step(6);
        // Late results of every placement the panel knows change nothing.
        for (auto place : {game::AdManager::UPGRADE_AD_CLAIM, game::AdManager::ATTRIBUTE_REFRESH,
                           game::AdManager::EXTRA_OPTIONS, game::AdManager::AD_STAT_UPGRADE})
            ads.ad_event.emit(std::string(place), true);
        // The panel still exists, since make_panel frees it at the start of the next case, so this
        // late press does reach it and must be ignored.
        panel->on_choose_button_pressed(common);
        step(3);
        ASSERT_EQ(answers.count(), 1u);
        if (c.end == End::CLAIM_ALL) {
            EXPECT_EQ(answers.last(), nullptr);
        } else {
            ASSERT_NE(answers.last(), nullptr);
            EXPECT_EQ(answers.last()->upgrade_id, common->upgrade_id);
            // The tier rises just where the advert was watched; the upgrade_id is the same on all
            // the pick paths.
            EXPECT_EQ(answers.last()->tier, c.upgraded ? game::Tier::UNCOMMON : game::Tier::COMMON);
        }
        // The UI outlives the panel, so an offer left open would be found by the next case's
        // lookup.
        EXPECT_EQ(tier_up_offer(), nullptr);
    }
}

}  // namespace
