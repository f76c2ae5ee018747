// The zone carousel (opened on the selected zone, locked and placeholder cards, choosing a zone),
// the zone-crate panel (the first pending crate, a claim granted once and kept when the panel
// is gone before its tip closes, the carousel moving on), the community panel and the
// zone-unlock announcement.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_social.h"
#include "game/assets/ui_res/zone_unlock_panel.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/zone_ui/chest_item.h"
#include "game/ui/zone_ui/item_scroll.h"
#include "game/ui/zone_ui/ui_zone.h"
#include "game/ui/zone_ui/ui_zone_chest.h"
#include "game/ui/zone_ui/zone_item.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::UiZone;
using game::UiZoneChest;

// Shared ground for the screen tests. The openers ask the UI for a panel, run one step and hand
// back what the UI gave, null included, so each test asserts on the pointer before using it.
class ZoneScreens : public test_support::GameTest {
protected:
    game::App& app() { return get<game::App>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The carousel goes into the MIDDLE layer, so a test that looks it up with get_ui must name
    // that layer too. The crate panel is opened without a layer.
    UiZone* open_zones() {
        auto* panel = ui().open_as<UiZone>(UiZone::NAME, {}, UiZone::SUB_DIR,
                                           game::UI::SCENE_SUFFIX, game::UI::UI_LAYER::MIDDLE);
        step();
        return panel;
    }
    UiZoneChest* open_chests() {
        auto* panel = ui().open_as<UiZoneChest>(UiZoneChest::NAME, {}, UiZoneChest::SUB_DIR);
        step();
        return panel;
    }
    // Opens the zones one by one from 2, as zone 1 needs no unlock: for 4 it unlocks 2, 3 and 4,
    // and for 1 it does nothing. The selection follows the unlocks, so zone 4 is the current one
    // afterwards.
    void unlock_up_to(int64_t zone) {
        for (int64_t z = 2; z <= zone; ++z) get<game::ZoneProgress>().unlock_max_zone(10001, z);
    }
};

TEST_F(ZoneScreens, OpensOnTheSelectedZoneAndListsThePlaceholderButNotTheGoldRush) {
    unlock_up_to(4);
    // This has to come after the unlocks, which leave zone 4 selected. Going back to 3 shows that
    // the carousel opens on the selection and not on the newest zone.
    get<game::ZoneProgress>().set_current_zone(10001, 3);
    UiZone* zones = open_zones();
    ASSERT_NE(zones, nullptr);
    // Zones 1 to 5 and the placeholder 6; the gold rush's 999 is not a card.
    ASSERT_EQ(zones->carousel()->items().size(), 6u);
    // Cards count from 0 and zones from 1, so zone 3 is card 2.
    EXPECT_EQ(zones->carousel()->selected_index, 2);
    EXPECT_EQ(zones->title()->get_text(), "Oil Swamp");
    EXPECT_TRUE(zones->select_button()->is_visible());
    EXPECT_FALSE(zones->unlock_condition()->is_visible());
    const auto* card = static_cast<game::ZoneItem*>(zones->carousel()->items()[2]);
    EXPECT_FALSE(card->is_locked());
    EXPECT_FALSE(card->lock_icon()->is_visible());
}

TEST_F(ZoneScreens, ALockedZoneNamesTheZoneToWinAndThePlaceholderOffersNothing) {
    unlock_up_to(4);
    UiZone* zones = open_zones();
    ASSERT_NE(zones, nullptr);
    // The signal carries a card index, so 4 means zone 5, the first one still locked. Emitting it
    // stands in for a scroll, and the panel must have changed its texts by the time the call
    // returns, as no step follows.
    zones->carousel()->selected_changed.emit(4);
    EXPECT_EQ(zones->title()->get_text(), "Furnace Pit");
    EXPECT_FALSE(zones->select_button()->is_visible());
    ASSERT_TRUE(zones->unlock_condition()->is_visible());
    // The condition names the zone before the locked one: card 4 is zone 5, which opens by winning
    // zone 4.
    EXPECT_EQ(zones->unlock_condition()->get_text(), "Win zone 4 to open it");
    EXPECT_TRUE(static_cast<game::ZoneItem*>(zones->carousel()->items()[4])->is_locked());

    zones->carousel()->selected_changed.emit(5);
    EXPECT_EQ(zones->title()->get_text(), "Still fenced off");
    EXPECT_FALSE(zones->select_button()->is_visible());
    EXPECT_FALSE(zones->unlock_condition()->is_visible());
    EXPECT_TRUE(static_cast<game::ZoneItem*>(zones->carousel()->items()[5])->is_locked());
    // A locked zone cannot be chosen, whatever presses the button.
    zones->on_select_pressed();
    EXPECT_EQ(get<game::ZoneProgress>().get_current_zone_id(),
              4);  // the selection the unlocks left
    EXPECT_NE(ui().get_ui(UiZone::NAME, game::UI::UI_LAYER::MIDDLE), nullptr);
}

TEST_F(ZoneScreens, ChoosingAnOpenedZoneSelectsItTellsTheOpenerAndCloses) {
    unlock_up_to(2);
    UiZone* zones = open_zones();
    ASSERT_NE(zones, nullptr);
    // The spy has to listen before the button is pressed, and it keeps what it heard for the
    // checks made after the panel has gone.
    test_support::SignalSpy chosen(zones->zone_select_signal);
    zones->carousel()->selected_changed.emit(1);
    zones->select_button()->pressed.emit();
    // The selection and the closing are checked after a step, which gives the press a frame to
    // take effect.
    step();
    EXPECT_EQ(get<game::ZoneProgress>().get_current_zone_id(), 2);
    ASSERT_EQ(chosen.count(), 1u);
    EXPECT_EQ(chosen.last()->id, 2);
    EXPECT_EQ(ui().get_ui(UiZone::NAME, game::UI::UI_LAYER::MIDDLE), nullptr);
}

TEST_F(ZoneScreens, TheCratePanelShowsTheFirstPendingCrateLockedUntilItsWave) {
    UiZoneChest* chests = open_chests();
    ASSERT_NE(chests, nullptr);
    // The expected number comes from the reward table itself, one card for each entry, so a new
    // crate does not break this check.
    EXPECT_EQ(chests->cards().size(), get<game::ZoneProgress>().all_wave_rewards.size());
    EXPECT_EQ(chests->current_zone_id(), "1");
    // The zone id is text here, and crates count from 1 within their zone, while the carousel
    // counts its cards from 0: crate 1 of zone 1 is card 0.
    EXPECT_EQ(chests->current_reward_index(), 1);
    // Status 0 goes with the hidden claim button and the wave hint. The claim test below sees
    // status 1 together with a visible button.
    EXPECT_EQ(chests->current_reward_status(), 0);
    EXPECT_FALSE(chests->claim_button()->is_visible());
    EXPECT_TRUE(chests->bottom_text()->is_visible());
    EXPECT_EQ(chests->bottom_text()->get_text(), "Pass Wave 5");
    EXPECT_EQ(chests->top_text()->get_text(), "Clear wave 5 and this crate is yours:");
    EXPECT_EQ(chests->rewards_row()->get_child_count(), 2);  // 800 tokens and 4 pieces
    EXPECT_EQ(chests->carousel()->selected_index, 0);
}

TEST_F(ZoneScreens, AClaimPaysOnceCountsTheCrateAndMovesTheCarouselOn) {
    // This makes all the crates of zone 1 claimable at once. It comes before the panel is opened,
    // so the panel finds the first of them ready.
    get<game::ZoneProgress>().unlock_zone_reward(1, true, 20);
    UiZoneChest* chests = open_chests();
    ASSERT_NE(chests, nullptr);
    ASSERT_EQ(chests->current_reward_status(), 1);
    ASSERT_TRUE(chests->claim_button()->is_visible());
    const int64_t gold = player().gold;
    chests->on_claim_pressed();
    chests->on_claim_pressed();  // still moving: ignored
    // The gold is there at once, with the reward tip still open and no step run, and it is 800
    // more and not 1600 after two presses.
    EXPECT_EQ(player().gold, gold + 800);
    EXPECT_NE(ui().get_ui(game::RewardManger::REWARD_TIP), nullptr);
    // The panel turns to crate 2 straight away, while the carousel is still on its way there.
    // Until that move ends, a further claim is refused.
    EXPECT_EQ(chests->current_reward_index(), 2);
    EXPECT_TRUE(chests->is_moving());
    // One opened crate counts towards three separate tallies under the same key. Each stands at 1,
    // so the ignored press was not counted either.
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("CHEST_OPEN"), 1);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("CHEST_OPEN"), 1);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("CHEST_OPEN"), 1);
    // Enough steps for the carousel to come to rest on card 1, after which the panel takes claims
    // again.
    step(40);
    EXPECT_FALSE(chests->is_moving());
    EXPECT_EQ(chests->carousel()->selected_index, 1);
    EXPECT_EQ(chests->cards()[0]->description()->get_text(), "Opened");
}

TEST_F(ZoneScreens, AfterAZonesLastCrateTheNextZonesFirstShowsWithoutAClaim) {
    get<game::ZoneProgress>().unlock_zone_reward(1, true, 20);
    UiZoneChest* chests = open_chests();
    ASSERT_NE(chests, nullptr);
    // Zone 1 has four crates, cards 0 to 3, so after four claims the panel stands on card 4, the
    // first of zone 2. The steps after each claim let the move end, as the next claim would
    // otherwise be ignored.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(chests->current_reward_status(), 1);
        chests->on_claim_pressed();
        step(40);
    }
    EXPECT_EQ(chests->current_zone_id(), "2");
    EXPECT_EQ(chests->current_reward_index(), 1);
    EXPECT_FALSE(chests->claim_button()->is_visible());
    EXPECT_EQ(chests->carousel()->selected_index, 4);
    const int64_t gold = player().gold;
    // The handler is called directly because the button is hidden. It has to check the crate's
    // status itself and pay nothing for one that is not ready.
    chests->on_claim_pressed();
    EXPECT_EQ(player().gold, gold);
}

TEST_F(ZoneScreens, EachCommunityButtonOnlyClosesThePanel) {
    // Passes 0 to 2 press the site buttons and pass 3 the close control. The panel is opened anew
    // each time, since every press closes it.
    for (int button = 0; button < 4; ++button) {
        SCOPED_TRACE(button);
        auto* social = ui().open_as<game::PanelSocial>(game::PanelSocial::NAME);
        ASSERT_NE(social, nullptr);
        step();
        const int64_t gold = player().gold;
        if (button < 3) {
            social->site_buttons()[static_cast<size_t>(button)]->pressed.emit();
        } else {
            social->close_control()->pressed.emit();
        }
        step();
        EXPECT_EQ(ui().get_ui(game::PanelSocial::NAME), nullptr);
        EXPECT_EQ(player().gold, gold);
    }
}

TEST_F(ZoneScreens, TheNewZoneIsAnnouncedAndATapDuringTheSlideDismissesAtOnce) {
    get<game::ZoneProgress>().unlock_max_zone(10001, 2);
    get<game::ZoneProgress>().unlock_max_zone(10001, 3);
    // Set before the panel opens, as it names the zone to announce. The name, description and
    // picture expected below are all those of zone 3.
    get<game::ZoneProgress>().unlocked_zone_id = 3;
    auto* panel = ui().open_as<game::ZoneUnlockPanel>(game::ZoneUnlockPanel::NAME);
    ASSERT_NE(panel, nullptr);
    step(2);
    EXPECT_EQ(panel->zone_name()->get_text(), "Oil Swamp");
    EXPECT_EQ(panel->zone_desc()->get_text(),
              "Black puddles, slick ground and things that breathe under the sludge.");
    EXPECT_EQ(panel->zone_texture()->get_texture(),
              eng().textures().load("res://resources/map_icons/zone_003.png"));
    // Listening starts only after the unlocks and the opening, so the single emission counted
    // below belongs to the tap.
    test_support::SignalSpy dismissed(get<game::ZoneProgress>().zone_unlocked);
    panel->bg_button()->pressed.emit();  // well within the 0.3 s slide
    step(2);
    EXPECT_EQ(dismissed.count(), 1u);
    EXPECT_EQ(ui().get_ui(game::ZoneUnlockPanel::NAME), nullptr);
}

// A fixture of its own, because the claim has to outlive a closed game: it launches the game, and
// can close it and start it again.
class ZoneCrateClaim : public test_support::LaunchTest {};

TEST_F(ZoneCrateClaim, IsKeptWhenThePanelAndItsTipAreGoneBeforeTheTipCloses) {
    launch();
    get<game::ZoneProgress>().unlock_zone_reward(1, true, 20);
    auto& ui = get<game::UI>();
    auto* chests = ui.open_as<UiZoneChest>(UiZoneChest::NAME, {}, UiZoneChest::SUB_DIR);
    ASSERT_NE(chests, nullptr);
    step();
    // The amount is copied as a number, since it is compared after the relaunch with a player
    // fetched anew.
    const int64_t gold = get<game::PlayerData>().getPlayer().gold;
    chests->on_claim_pressed();
    // The game is closed with the tip still open.
    relaunch();
    // Exactly one payment: the claim is neither lost with the closed tip nor paid again at the
    // next start.
    EXPECT_EQ(get<game::PlayerData>().getPlayer().gold, gold + 800);
    const auto pending = get<game::ZoneProgress>().check_has_zone_reward(10001);
    ASSERT_FALSE(pending.empty());
    // The first crate still pending is number 2, so crate 1 was stored as opened along with its
    // gold.
    EXPECT_EQ(pending.front().zone_id, "1");
    EXPECT_EQ(pending.front().index, 2);
}

}  // namespace
