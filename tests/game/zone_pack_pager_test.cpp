// The zone packs: the offer after every second loss in a zone for the highest unbought unlocked
// zone, and the pager over the unbought packs that rebuilds when one is bought while it shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "game/assets/ui_res/danger_pack/page_danger_pack.h"
#include "game/assets/ui_res/danger_pack/panel_danger_pack.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/game_fixture.h"

namespace {

using game::DangerPackManager;
using game::PageDangerPack;
using game::PanelDangerPack;

// Fixture for the zone pack tests. A test sets how far the player has come with unlock_zones and
// what is owned with bought, then opens the pager, because its pages depend on both. While the
// pager shows, new offers wait in the UI queue, where offered_zone reads them.
class ZonePacks : public test_support::GameTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
    DangerPackManager& packs() { return get<DangerPackManager>(); }
    // Writes the highest unlocked zone straight into the record, without playing or winning a run.
    void unlock_zones(int64_t zones) {
        get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->max_zone_id = zones;
    }
    // Grants the pack directly and leaves the store out; the purchase test goes through the store
    // panel instead.
    void bought(int64_t zone) { packs().gain_danger_pack(DangerPackManager::zone_pack_id(zone)); }
    PanelDangerPack* open_pager(const engine::Dictionary& msg = {{"on_menus", true}}) {
        auto* panel = ui().open_as<PanelDangerPack>(PanelDangerPack::NAME, msg);
        // A few frames for the panel to open and build its pages before a test reads them.
        step(5);
        return panel;
    }
    // The zone of the last offer queued behind the panel that shows, 0 for none.
    int64_t offered_zone() {
        int64_t zone = 0;
        // The loop runs to the end without a break, so of several queued offers the latest one
        // wins.
        for (const auto& queued : ui().queue())
            if (queued.ui_name == "PanelChapterGift") zone = queued.msg.get("pageNo").to_int();
        return zone;
    }
};

// The cases fix the edges too: $4.99 and $5.00 land on the same 6.99, and a text without a number
// counts as zero, which gives 0.99.
TEST_F(ZonePacks, TheCrossedOutPriceIsATenthAboveRoundedUpToNinetyNine) {
    const std::pair<const char*, const char*> cases[] = {{"$4.99", "6.99"},   {"$9.99", "12.99"},
                                                         {"$19.99", "24.99"}, {"$5.00", "6.99"},
                                                         {"Free", "0.99"},    {"", "0.99"}};
    for (const auto& [price, old] : cases)
        EXPECT_EQ(PageDangerPack::old_price(price), old) << price;
}

// Four losses in zone 2 give offers after the second and the fourth, both for zone 3: the zone
// lost in decides when an offer comes, the unlocked and unbought zones decide which pack it shows.
TEST_F(ZonePacks, EverySecondLossInAZoneOffersTheHighestUnboughtZone) {
    unlock_zones(3);
    ASSERT_NE(open_pager(), nullptr);  // the offers queue behind it
    std::vector<int64_t> offers;
    for (int loss = 1; loss <= 4; ++loss) {
        packs().danger_lost(2);
        const size_t queued = ui().queue().size();
        packs().Check_popup_danger_pack(packs().get_last_danger());
        // An offer stays in the queue, so the size is compared first; otherwise the offer of the
        // second loss would be read again after the third.
        offers.push_back(ui().queue().size() > queued ? offered_zone() : 0);
    }
    EXPECT_EQ(offers, (std::vector<int64_t>{0, 3, 0, 3}));
    // With zone 3 bought, zone 2 becomes the highest unbought zone, as the offer further down
    // shows.
    bought(3);
    packs().danger_lost(1);  // each zone counts alone
    // This is the first loss in zone 1. The four losses in zone 2 do not count toward it, so there
    // is no offer.
    EXPECT_FALSE(packs().Check_popup_danger_pack(1));
    packs().danger_lost(2);
    packs().danger_lost(2);
    EXPECT_TRUE(packs().Check_popup_danger_pack(2));
    EXPECT_EQ(offered_zone(), 2);
    // A run left without earnings: no loss to offer on.
    packs().danger_cancel();
    EXPECT_FALSE(packs().is_last_danger_lost());
}

TEST_F(ZonePacks, ThePagerShowsTheUnboughtPacksOfTheUnlockedZonesEndingOnTheHighest) {
    unlock_zones(4);
    bought(2);
    bought(4);
    // The list of unlocked packs includes the bought ones, 4 in all, while the count of enabled
    // packs leaves out zones 2 and 4.
    EXPECT_EQ(packs().get_all_unlock_danger_pack_config().size(), 4u);
    EXPECT_EQ(packs().get_enable_danger_pack_count(), 2);
    PanelDangerPack* pager = open_pager();
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(pager->pages().size(), 2u);
    EXPECT_EQ(pager->pages()[0]->title()->get_text(), "Scrapyard starter pack");
    EXPECT_EQ(pager->pages()[1]->title()->get_text(), "Zone 3 supply pack");
    // Page numbers start at 0, so 1 is the last of the two pages, and there is no next button on
    // it.
    EXPECT_EQ(pager->page_no(), 1);
    EXPECT_FALSE(pager->next_button()->is_visible());
    EXPECT_TRUE(pager->previous_button()->is_visible());
    pager->previous_page();
    pager->previous_page();  // ignored while it slides
    // Gives the slide time to finish before the page and its buttons are checked.
    step(30);
    EXPECT_EQ(pager->page_no(), 0);
    EXPECT_TRUE(pager->next_button()->is_visible());
    EXPECT_FALSE(pager->previous_button()->is_visible());
}

TEST_F(ZonePacks, APackBoughtWhileThePagerShowsIsGrantedOnceAndItsPageLeaves) {
    unlock_zones(3);
    PanelDangerPack* pager = open_pager();
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(pager->pages().size(), 3u);
    // The highest unlocked zone has the last page, so this is the pack of zone 3.
    PageDangerPack* last = pager->pages().back();
    // Taken before the purchase, because the page leaves the pager once its pack is bought; the
    // row is still needed afterwards for the gold and the id.
    const game::GameDRIap& row = *last->config();
    const int64_t gold = get<game::PlayerData>().getPlayer().gold;
    // Pressing buy on the page opens the store panel and grants nothing yet; the purchase follows
    // from the store's own button.
    last->on_buy_pressed();
    step();
    auto* store =
        ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(store, nullptr);
    store->buy_button()->pressed.emit();
    step(5);
    EXPECT_TRUE(packs().isGained_danger_pack(3));
    EXPECT_EQ(get<game::PlayerData>().getPlayer().gold, gold + row.gold);
    // The open pager rebuilt itself from three pages to two without being closed and opened again.
    ASSERT_EQ(pager->pages().size(), 2u);
    EXPECT_EQ(pager->page_no(), 1);  // the new last page
    EXPECT_FALSE(pager->next_button()->is_visible());
    // The store telling of it again pays nothing more.
    get<game::PuchaseManager>().purchase_event.emit(row.id);
    EXPECT_EQ(get<game::PlayerData>().getPlayer().gold, gold + row.gold);
}

}  // namespace
