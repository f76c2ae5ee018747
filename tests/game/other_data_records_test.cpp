// The records of the other-data file: their stored form, how a stored object merges back
// (default rule, replace, add), and the small operations the owners call on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/singletons/data/achievement_info.h"
#include "game/singletons/data/gift_db_info.h"
#include "game/singletons/data/mastery_info.h"
#include "game/singletons/data/monthcard_db_info.h"
#include "game/singletons/data/shop_db_info.h"
#include "game/singletons/data/statistics_info.h"
#include "game/singletons/data/test_info.h"
#include "game/singletons/data/tutorial_info.h"
#include "game/singletons/data/zone_info.h"

namespace {

// A parse failure is reported with its text but does not stop the test: the ASSERT macros return
// without a value and cannot be used in a function that returns one.
engine::Dictionary parse_object(const std::string& text) {
    engine::Variant v;
    EXPECT_EQ(engine::json::parse(text, v), engine::Error::OK) << text;
    return v.as_dict();
}

// A stored object as the file gives it back: through its JSON text, numbers as reals.
engine::Dictionary through_text(const engine::Dictionary& stored) {
    // JSON has a single number type, so a whole number such as 3 comes back as a real. A merge
    // that accepted only integers would pass on the original dictionary and fail on this one.
    return parse_object(engine::json::stringify(stored));
}

// A host that counts saves and answers a set time.
struct FakeHost final : game::OtherDataHost {
    // A test reads this after each operation to see whether the record asked to be saved; nothing
    // is written anywhere.
    int saves = 0;
    // Tests set the time by hand, so periods and their exact ends can be tried without waiting.
    int64_t time = 0;
    void save() override { ++saves; }
    int64_t now() const override { return time; }
};

// ---- stored form and round trips ------------------------------------------------------------

struct RoundTrip {
    // Used only in the failure message, to name the record that did not survive.
    const char* record;
    // The record with every field away from its default, serialised.
    std::function<engine::Dictionary()> filled;
    // A new record merged from that stored text, serialised again.
    std::function<engine::Dictionary(const engine::Dictionary&)> read_back;
};

// Builds the reading half of a round trip for one record type. The record is new, so its fields
// hold their defaults and nothing changed earlier can take precedence over the stored values.
template <class Record>
std::function<engine::Dictionary(const engine::Dictionary&)> read_back_as() {
    return [](const engine::Dictionary& stored) {
        Record r;
        r.deserialize_and_merge(through_text(stored));
        return r.serialize();
    };
}

// Each row fills a record, serialises it, merges the text into a new record and serialises that
// one. A field that is written but not read back returns at its default and makes the two
// dictionaries differ, which is why the rows use values away from the defaults.
TEST(OtherDataRecords, EveryRecordReadsBackAsItWasWritten) {
    const std::vector<RoundTrip> cases = {
        {"StatisticsInfo",
         [] {
             // The day counts run from 3 to 6 and the time stamps all differ, so two of them read
             // under each other's keys would show.
             game::StatisticsInfo s;
             s.activeDay = 3;
             s.activeMorningDay = 4;
             s.totalDay = 5;
             s.totalMorningDay = 6;
             s.firstStmap = 1715644800;
             s.firstMorningStmap = 1715666400;
             s.loginStmap = 1715900000;
             s.lastStmap = 1715800000;
             s.nextDayStmap = 1715990400;
             s.nextMorningStmap = 1716012000;
             s.extraMorningDay = true;
             s.seven_day_start_stamp = 1715700000;
             s.seven_day_lack_morningDay = 2;
             s.max_Difficulty = 4;
             s.max_character = 12;
             s.gain_gift_piece = true;
             s.task_challenge_daily = 4;
             s.today_login_count = 9;
             s.today_play_ad_gold_cave = 1;
             s.newDay = true;
             s.newMorning = true;
             return s.serialize();
         },
         read_back_as<game::StatisticsInfo>()},
        {"MasteryInfo",
         [] {
             game::MasteryInfo m;
             m.check_mastery_item(1, 7, 0);
             m.check_mastery_item(2, 9, 3);
             // Only an item that exists can be marked, so it is made first. The other item stays
             // unclaimed, and both states are covered.
             m.set_gained(2, 9, 3, true);
             return m.serialize();
         },
         read_back_as<game::MasteryInfo>()},
        {"AchievementInfo",
         [] {
             game::AchievementInfo a;
             a.set_gained("seven_day_reward1001");
             a.set_persist_event("GOLD", 250);
             a.set_stat_event("SPEED", 45);
             return a.serialize();
         },
         read_back_as<game::AchievementInfo>()},
        {"ShopDbInfo",
         [] {
             game::ShopDbInfo s;
             s.last_ad_open_chest = 100;
             s.purchase_times = 2;
             s.purchase_roles = {10003, 10005};
             s.single_diamond_chest_times = 3;
             // This list mixes a number with a text, and each entry has to keep its kind. The 1 is
             // read back as a real and must still be written as it was.
             s.cur_sell_roleiap_ids = {1, "com.morquell.games.kelb.heropack0"};
             s.last_refesh_sell_role_time = 200;
             // The same purchase appears twice on purpose: the list must not be reduced to its
             // distinct entries.
             s.purchase_iaps = {"com.morquell.games.kelb.dailypack",
                                "com.morquell.games.kelb.dailypack"};
             s.double_diamond_finish_timestamp = 300;
             s.last_ad_gold_time = 400;
             // The default here is 1, so 0 is the value that proves the field was read.
             s.chest_diamond_ad_count = 0;
             s.cur_sell_role_nums = {0, 2, 1};
             return s.serialize();
         },
         read_back_as<game::ShopDbInfo>()},
        {"GiftDbInfo",
         [] {
             game::GiftDbInfo g;
             g.is_get_frist_charge = true;
             g.puchased_dialy_gift = true;
             g.puchased_no_ads = true;
             // The default is 3; a stored count below it has to come back as it is.
             g.today_noads_count = 1;
             g.showed_no_ads = true;
             g.showed_no_ads_stamp = 500;
             g.dialy_gift_ticks = 6;
             return g.serialize();
         },
         read_back_as<game::GiftDbInfo>()},
        {"MonthcardDbInfo",
         [] {
             game::MonthcardDbInfo m;
             // get_info() makes a missing card and gives a reference to it, so the assignment
             // fills the entry held by the record.
             m.get_info("com.morquell.games.kelb.monthcard") = {100, 86400, false};
             // The second card changes one member only, so a mix of set and default members is
             // covered too.
             m.get_info("com.morquell.games.kelb.advancemonthcard").open_time = 7;
             return m.serialize();
         },
         read_back_as<game::MonthcardDbInfo>()},
        {"TestInfo",
         [] {
             game::TestInfo t;
             t.global_time_span = 172800;
             return t.serialize();
         },
         read_back_as<game::TestInfo>()},
        {"TutorialInfo",
         [] {
             game::TutorialInfo t;
             t.tutorial_map.set("10000", 100);
             t.tutorial_map.set("100300", 1);
             return t.serialize();
         },
         read_back_as<game::TutorialInfo>()},
        {"ZoneInfo",
         [] {
             game::ZoneInfo z;
             // The record is shared with the zone map, so changes made through this pointer are
             // part of what z serialises.
             auto zone = z.get_zone_data(10003);
             zone->max_zone_id = 4;
             zone->selected_zone_id = 3;
             zone->reward_total_index = 7;
             zone->set_unlocked(3, 2);
             zone->set_gained(3, 1);
             zone->set_max_wave(2, 20);
             return z.serialize();
         },
         read_back_as<game::ZoneInfo>()},
    };
    for (const RoundTrip& c : cases) {
        const engine::Dictionary stored = c.filled();
        EXPECT_EQ(c.read_back(stored), stored)
            << c.record << ": " << engine::json::stringify(stored);
    }
}

// Files already on players' disks are read by these names. A renamed key, even one with corrected
// spelling, would be missing from them and its value would fall back to the default.
TEST(OtherDataRecords, StoredKeysAndTextFormsAreFixed) {
    // The lists are compared in order, so moving a field changes the stored form as well.
    EXPECT_EQ(game::StatisticsInfo().serialize().keys(),
              (std::vector<std::string>{"activeDay",
                                        "activeMorningDay",
                                        "totalDay",
                                        "totalMorningDay",
                                        "firstStmap",
                                        "firstMorningStmap",
                                        "loginStmap",
                                        "lastStmap",
                                        "nextDayStmap",
                                        "nextMorningStmap",
                                        "extraMorningDay",
                                        "seven_day_start_stamp",
                                        "seven_day_lack_morningDay",
                                        "max_Difficulty",
                                        "max_character",
                                        "gain_gift_piece",
                                        "task_challenge_daily",
                                        "today_login_count",
                                        "today_play_ad_gold_cave",
                                        "newDay",
                                        "newMorning"}));
    // A new record shows its defaults: three offers a day, with everything else false or 0.
    EXPECT_EQ(
        engine::json::stringify(game::GiftDbInfo().serialize()),
        R"({"is_get_frist_charge":false,"puchased_dialy_gift":false,"puchased_no_ads":false,)"
        R"("today_noads_count":3,"showed_no_ads":false,"showed_no_ads_stamp":0,"dialy_gift_ticks":0})");

    // The shop's lists are the text of each list, not arrays.
    game::ShopDbInfo shop;
    // The list becomes the text "[10003]", in quotes, and the number is written without a decimal
    // point.
    shop.purchase_role(10003);
    EXPECT_EQ(
        engine::json::stringify(shop.serialize()),
        R"({"last_ad_open_chest":0,"purchase_times":0,"purchase_roles":"[10003]",)"
        R"("single_diamond_chest_times":0,"cur_sell_roleiap_ids":"[]","last_refesh_sell_role_time":0,)"
        R"("purchase_iaps":"[]","double_diamond_finish_timestamp":0,"last_ad_gold_time":0,)"
        R"("chest_diamond_ad_count":1,"cur_sell_role_nums":"[]"})");

    // A month card is the text of its object; the achievement record has its two members.
    game::MonthcardDbInfo cards;
    // The card is JSON text inside a JSON string, which is why its inner quotes are escaped.
    cards.get_info("com.morquell.games.kelb.monthcard").open_time = 100;
    EXPECT_EQ(engine::json::stringify(cards.serialize()),
              R"({"com.morquell.games.kelb.monthcard":)"
              R"("{\"open_time\":100,\"last_collect_time\":0,\"is_pop_timeout_tip\":true}"})");
    game::AchievementInfo claims;
    // A claim goes into "Dict" as an object with its own members, while a counter goes into
    // "event_Dict" as a bare number.
    claims.set_gained("a");
    claims.set_stat_event("b", 4);
    EXPECT_EQ(engine::json::stringify(claims.serialize()),
              R"({"Dict":{"a":{"id":0,"gained":true}},"event_Dict":{"b":4}})");
    game::MasteryInfo mastery;
    // The three arguments joined by underscores make the key: 3, 12 and 1 give "3_12_1".
    mastery.check_mastery_item(3, 12, 1);
    EXPECT_EQ(engine::json::stringify(mastery.serialize()),
              R"({"3_12_1":{"id":3,"mastery_id":12,"index":1,"gained":false}})");
    game::ZoneInfo zones;
    // The call is made for its side effect: it creates the record for 10001, whose maximum and
    // selected zone both start at 1.
    zones.get_zone_data(10001);
    EXPECT_EQ(
        engine::json::stringify(zones.serialize()),
        R"({"zone_map":{"10001":{"character_id":10001,"max_zone_id":1,"selected_zone_id":1,)"
        R"("reward_total_index":0,"reward_unlocked":{},"reward_gained":{},"max_waves":{}}}})");
}

// ---- the merge rules ------------------------------------------------------------------------

TEST(OtherDataRecords, TheDefaultRuleKeepsFieldsChangedBeforeTheLoad) {
    // A stored value is taken only while the field still has its default. max_Difficulty is
    // untouched and becomes 3, whereas max_character was already 8 and ignores the stored 2.
    game::StatisticsInfo s;
    s.max_character = 8;  // changed before the load: kept
    s.deserialize_and_merge(parse_object(
        R"({"max_Difficulty": 3, "max_character": 2, "activeDay": "five", "totalDay": 4.9})"));
    EXPECT_EQ(s.seven_day_start_stamp, 1);  // missing: its default
    EXPECT_EQ(s.max_Difficulty, 3);
    EXPECT_EQ(s.max_character, 8);
    EXPECT_EQ(s.activeDay, 0);  // of another kind: left as it is
    EXPECT_EQ(s.totalDay, 4);   // whole numbers are cut toward zero

    game::ShopDbInfo shop;
    shop.deserialize_and_merge(parse_object(R"({"purchase_times": 2})"));
    EXPECT_EQ(shop.chest_diamond_ad_count, 1);  // missing: its default 1, not 0
    // Zero differs from this field's default of 1, so it counts as a change. A rule that compared
    // with zero instead would let the stored 1 overwrite it.
    shop.chest_diamond_ad_count = 0;
    shop.purchase_roles = {10001};
    shop.deserialize_and_merge(
        parse_object(R"({"chest_diamond_ad_count": 1, "purchase_roles": "not a list",)"
                     R"( "purchase_iaps": "[\"x\", 5]"})"));
    EXPECT_EQ(shop.chest_diamond_ad_count, 0);  // changed from its default 1 before the load: kept
    EXPECT_EQ(shop.purchase_roles, (std::vector<double>{10001}));  // unreadable text: kept
    // The stored text holds "x" and 5; the number does not fit a list of texts and is dropped
    // without losing the rest.
    EXPECT_EQ(shop.purchase_iaps, (std::vector<std::string>{"x"}));

    game::GiftDbInfo gift;
    // The same rule with a default of 3: the 1 set here beats the stored 0, while the untouched
    // purchase flag takes the stored true.
    gift.today_noads_count = 1;
    gift.deserialize_and_merge(
        parse_object(R"({"today_noads_count": 0, "puchased_no_ads": true})"));
    EXPECT_EQ(gift.today_noads_count, 1);
    EXPECT_TRUE(gift.puchased_no_ads);
}

TEST(OtherDataRecords, ReplacedContainersDropWhatTheyHeldButRefillHeldRecordsInPlace) {
    // Unlike single fields, the two dictionaries are replaced whole, so entries held before the
    // load do not survive it.
    game::AchievementInfo a;
    a.set_gained("old");
    a.set_stat_event("old_counter", 9);
    a.deserialize_and_merge(parse_object(
        R"({"Dict": {"k": {"id": 0, "gained": true}}, "event_Dict": {"c": 4, "flag": true}})"));
    EXPECT_TRUE(a.get_gained("k"));
    EXPECT_EQ(a.get_stat_event("c"), 4);
    EXPECT_FALSE(a.get_gained("old"));
    EXPECT_FALSE(a.has_stat_event("old_counter"));
    // The counters may hold something other than a number: the stored true is written back as true
    // and not turned into 1.
    EXPECT_EQ(engine::json::stringify(a.serialize()),
              R"({"Dict":{"k":{"id":0,"gained":true}},"event_Dict":{"c":4,"flag":true}})");
    a.deserialize_and_merge({});  // a stored object without its members: nothing held
    EXPECT_FALSE(a.get_gained("k"));
    EXPECT_FALSE(a.has_persist_event("c"));

    // A zone record taken before the load sees the stored progress.
    game::ZoneInfo zones;
    // An owner may keep this pointer across the load. The merge has to refill the same object, or
    // the owner would go on changing a record that is no longer saved.
    auto held = zones.get_zone_data(10001);
    held->max_zone_id = 2;
    held->set_max_wave(1, 5);
    zones.deserialize_and_merge(
        parse_object(R"({"zone_map": {"10001": {"max_zone_id": 5, "max_waves": {"2": 20}}}})"));
    // Pointer equality is the point here: equal contents in a new object would not be enough.
    EXPECT_EQ(zones.get_zone_data(10001, false), held);
    EXPECT_EQ(held->max_zone_id, 5);
    EXPECT_EQ(held->selected_zone_id, 1);  // missing: zone 1, never the zone 0 no table has
    EXPECT_EQ(held->get_max_wave(2), 20);
    EXPECT_EQ(held->get_max_wave(1), 0);  // the record was rebuilt from the stored one
    zones.deserialize_and_merge(parse_object(R"({"other": 1})"));  // no zone map: nothing changes
    EXPECT_EQ(held->max_zone_id, 5);

    game::MasteryInfo mastery;
    // This item is not in the stored object and has to disappear, leaving 2_7_0 as the only one.
    mastery.check_mastery_item(1, 1, 1);
    mastery.deserialize_and_merge(
        parse_object(R"({"2_7_0": {"id": 2, "mastery_id": 7, "index": 0, "gained": true}})"));
    EXPECT_EQ(mastery.get_all_mastery_item().size(), 1u);
    EXPECT_TRUE(mastery.get_gained(2, 7, 0));

    game::TutorialInfo tutorial;
    tutorial.tutorial_map.set("1", 1);
    // An empty object clears the map, in contrast to the zone record, where a missing zone map
    // changes nothing.
    tutorial.deserialize_and_merge({});
    EXPECT_TRUE(tutorial.tutorial_map.empty());
}

TEST(OtherDataRecords, AddedEntriesJoinWhatIsHeld) {
    // Merged directly, a zone item adds waves instead of dropping them: wave 1 keeps its 10, wave
    // 2 goes from 3 to the stored 15, and wave 3 has a text where a number belongs and reads as 0.
    game::ZoneItemInfo zone;
    zone.set_max_wave(1, 10);
    zone.set_max_wave(2, 3);
    zone.deserialize_and_merge(parse_object(R"({"max_waves": {"2": 15, "3": "x"}})"));
    EXPECT_EQ(zone.get_max_wave(1), 10);
    EXPECT_EQ(zone.get_max_wave(2), 15);
    EXPECT_EQ(zone.get_max_wave(3), 0);
    EXPECT_EQ(zone.max_zone_id, 1);  // missing: 1

    game::MonthcardDbInfo cards;
    // Every card is parsed from its own text, so the broken one cannot stop the other: basic stays
    // at 50 while advanced goes from 60 to 100.
    cards.get_info("basic").open_time = 50;
    cards.get_info("advanced").open_time = 60;
    cards.deserialize_and_merge(parse_object(
        R"({"advanced": "{\"open_time\": 100, \"last_collect_time\": 0, \"is_pop_timeout_tip\": true}",)"
        R"( "basic": "{broken"})"));
    EXPECT_EQ(cards.get_info("basic").open_time, 50);  // an unreadable card leaves its entry
    EXPECT_EQ(cards.get_info("advanced").open_time, 100);
}

// ---- the operations ---------------------------------------------------------------------------

TEST(OtherDataRecords, AchievementCounters) {
    game::AchievementInfo a;
    a.set_stat_event("s", 5);
    // A counter normally keeps its highest value, so 2 does not replace 5. Passing true as the
    // third argument sets the lower value all the same.
    a.set_stat_event("s", 2);
    EXPECT_EQ(a.get_stat_event("s"), 5);
    a.set_stat_event("s", 2, true);
    EXPECT_EQ(a.get_stat_event("s"), 2);
    a.set_persist_event("p", 2);
    EXPECT_EQ(a.get_persist_event("p"), 2);
    a.set_gained("g");
    a.reset_gained();
    // Resetting the events keeps the counter's key and sets its value to 0, so the counter is
    // still known but starts again.
    a.reset_event();
    EXPECT_FALSE(a.get_gained("g"));
    EXPECT_TRUE(a.has_stat_event("s"));
    EXPECT_EQ(a.get_stat_event("s"), 0);
}

// The exact ends of each period are tried, with one value on either side where the answer changes.
TEST(OtherDataRecords, ShopPeriods) {
    struct Case {
        int64_t finish;
        int64_t at;
        bool running;
    };
    const int64_t t = 1000000;
    // A finish time of 0 counts as running. Otherwise the finish must lie ahead, by at most 259200
    // seconds or three days: one second more is refused, and at the finish itself the period is
    // over.
    for (const Case& c : std::vector<Case>{{0, t, true},
                                           {t + 259200, t, true},
                                           {t + 259201, t, false},
                                           {t, t, false},
                                           {t - 1, t, false}}) {
        game::ShopDbInfo shop;
        shop.double_diamond_finish_timestamp = c.finish;
        EXPECT_EQ(shop.in_double_daimond_during(c.at), c.running) << c.finish - c.at;
    }
    game::ShopDbInfo shop;
    shop.last_ad_gold_time = t;
    // Exactly 21600 seconds, or six hours, is still too early; one second later it is free.
    EXPECT_FALSE(shop.is_ad_gold_free(t + 21600));
    EXPECT_TRUE(shop.is_ad_gold_free(t + 21601));
    // A time before the last use is free as well, so a clock that was set back does not lock the
    // player out.
    EXPECT_TRUE(shop.is_ad_gold_free(0));
    EXPECT_TRUE(shop.ad_chest_isfree(t));  // never opened
    shop.last_ad_open_chest = t;
    // The chest is refused at the very moment it was opened and free one second later.
    EXPECT_FALSE(shop.ad_chest_isfree(t));
    EXPECT_TRUE(shop.ad_chest_isfree(t + 1));
}

TEST(OtherDataRecords, ChangingOperationsSaveOnceAndReadingOnesNever) {
    FakeHost host;
    game::ShopDbInfo shop(&host);
    // The operations run in this order on one shop, and the checks after the loop depend on it.
    const std::vector<std::function<void()>> changes = {
        [&] { shop.set_single_open_diamond_times(2); },
        [&] { shop.single_open_once_diamond_chest(); },
        [&] { shop.purchase_role(10003); },
        [&] {
            shop.refresh_sell_role_ids({1, 2}, 77);
        },
        [&] { shop.clear_purchase_role(); },
        [&] { shop.set_ad_chest_timestamp(5); },
        [&] { shop.set_last_ad_gold_time(6); },
        [&] { shop.set_double_diamond_during(7); },
        [&] { shop.purchase_iap("x"); },
        [&] { shop.purchase_once(); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // The count must grow by exactly one per operation, so both a missing save and a doubled
        // one fail at their own index.
        EXPECT_EQ(host.saves, static_cast<int>(i + 1)) << i;
    }
    // Set to 2 by the first operation and raised by one by the second.
    EXPECT_EQ(shop.single_diamond_chest_times, 3);
    EXPECT_TRUE(shop.purchase_roles.empty());  // refreshing the offers forgot the roles bought
    EXPECT_EQ(shop.last_refesh_sell_role_time, 77);
    shop.purchase_iap("x");
    EXPECT_EQ(shop.purchase_iaps.size(), 2u);  // a repeat is kept
    EXPECT_TRUE(shop.is_purchase_iap("x"));
    // Counting starts again from 0, so that only the three questions below are measured.
    host.saves = 0;
    (void)shop.is_purchase_role(10003);
    (void)shop.in_double_daimond_during(1);
    (void)shop.ad_chest_isfree(1);
    EXPECT_EQ(host.saves, 0);

    game::ZoneInfo zones(&host);
    // With false a missing record is answered with null, and nothing is made or saved.
    EXPECT_EQ(zones.get_zone_data(10001, false), nullptr);
    EXPECT_EQ(host.saves, 0);
    auto made = zones.get_zone_data(10002);
    EXPECT_EQ(host.saves, 1);  // made and saved
    // A record already exists, so asking for another character gives that same record; it keeps
    // the id 10002 it was made with, and no second save happens.
    EXPECT_EQ(zones.get_zone_data(10001), made);
    EXPECT_EQ(made->character_id, 10002);
    EXPECT_EQ(host.saves, 1);

    game::MonthcardDbInfo cards(&host);
    // Finishing a card that was never made does nothing, so the count stays at 1.
    cards.finished("never_opened");
    EXPECT_EQ(host.saves, 1);
    cards.get_info("card");  // made at its defaults, not saved
    // The card exists now, so finishing it is a change and is saved.
    cards.finished("card");
    EXPECT_EQ(host.saves, 2);
}

TEST(OtherDataRecords, NoAdsOffer) {
    FakeHost host;
    host.time = 5000;
    game::GiftDbInfo gift(&host);
    // One trigger is not enough for the offer to appear; the second one makes it due.
    gift.Add_inter_noads_trigger_count();
    EXPECT_FALSE(gift.can_popup_noads());
    gift.Add_inter_noads_trigger_count();
    EXPECT_TRUE(gift.can_popup_noads());

    // Showing the offer sets the trigger count back to 0 and the stamp to one day ahead: 5000 +
    // 86400 is 91400.
    gift.popup_noads(true);  // in a run: no offer used up
    EXPECT_EQ(gift.today_noads_count, 3);
    EXPECT_EQ(gift.inter_ads_trigger_count, 0);
    EXPECT_EQ(gift.showed_no_ads_stamp, 5000 + 86400);
    EXPECT_TRUE(gift.is_active_noads());
    host.time = 9000;
    // Outside a run the offer costs one of the day's three. The stamp stays at 91400 although the
    // time is now 9000.
    gift.popup_noads(false);
    EXPECT_EQ(gift.today_noads_count, 2);
    EXPECT_EQ(gift.showed_no_ads_stamp, 5000 + 86400);  // set only when it was 0
    // This call moves the stamp in any case, counted from the current time: 9000 + 86400 is 95400.
    gift.next_no_ads_stamp();
    EXPECT_EQ(gift.showed_no_ads_stamp, 9000 + 86400);
    EXPECT_EQ(host.saves, 2);

    // The daily count goes back to its full 3, whatever was used up.
    gift.reset_today_noads_show_count();
    EXPECT_EQ(gift.today_noads_count, 3);
    gift.puchased_no_ads = true;
    gift.Add_inter_noads_trigger_count();
    gift.Add_inter_noads_trigger_count();
    EXPECT_EQ(gift.inter_ads_trigger_count, 0);  // bought: nothing counts
    EXPECT_FALSE(gift.is_active_noads());
}

TEST(OtherDataRecords, MonthCards) {
    FakeHost host;
    game::MonthcardDbInfo cards(&host);
    // The card is loaded as stored text, the same form in which the file holds it.
    cards.deserialize_and_merge(parse_object(
        R"({"com.morquell.games.kelb.monthcard":)"
        R"( "{\"open_time\": 100, \"last_collect_time\": 0, \"is_pop_timeout_tip\": true}"})"));
    host.time = 200;
    // A card lasts 30 days, or 2592000 seconds: opened at 100 and asked at 200, it has 2591900
    // left.
    EXPECT_EQ(cards.get_remain_duration("com.morquell.games.kelb.monthcard"), 2591900);
    // A card that was never bought has no time left, not a negative amount.
    EXPECT_EQ(cards.get_remain_duration("com.morquell.games.kelb.advancemonthcard"), 0);

    const int64_t end = 100 + game::MonthcardDbInfo::MONTH_CARD_DURATION;
    host.time = end;
    EXPECT_FALSE(cards.check_pop_timeout_tip());  // at its very end the card still runs
    host.time = end + 1;
    EXPECT_TRUE(cards.check_pop_timeout_tip());
    // Marking the tip as shown lowers the card's flag, so an expired card is announced once and
    // not at every check.
    cards.set_pop_timeout_tip(end + 1);
    EXPECT_FALSE(cards.check_pop_timeout_tip());
    EXPECT_FALSE(cards.get_info("com.morquell.games.kelb.monthcard").is_pop_timeout_tip);

    // The last collection is at 0, so a day later the reward is due. After collecting at 86400 the
    // same moment is refused, and 172800, another day on, is accepted.
    EXPECT_TRUE(cards.is_can_collect("com.morquell.games.kelb.monthcard", 86400));
    cards.collect_reward_perday("com.morquell.games.kelb.monthcard", 86400);
    EXPECT_FALSE(cards.is_can_collect("com.morquell.games.kelb.monthcard", 86400));
    EXPECT_TRUE(cards.is_can_collect("com.morquell.games.kelb.monthcard", 2 * 86400));

    // Buying the card again raises the flag, so that the end of the new period can be announced
    // too.
    cards.monthcard_open("com.morquell.games.kelb.monthcard", 5000);  // bought again
    EXPECT_TRUE(cards.get_info("com.morquell.games.kelb.monthcard").is_pop_timeout_tip);
    // This matches the three changing calls: marking the tip, collecting the reward and opening
    // the card.
    EXPECT_EQ(host.saves, 3);
}

TEST(OtherDataRecords, MasteryItems) {
    game::MasteryInfo m;
    m.set_gained(1, 2, 3, true);  // missing: nothing made
    EXPECT_EQ(m.get_mastery_item(1, 2, 3), nullptr);
    EXPECT_FALSE(m.get_gained(1, 2, 3));
    m.check_mastery_item(1, 2, 3);
    // The repeated call finds the item already there, so the count below stays at 1.
    m.check_mastery_item(1, 2, 3);
    EXPECT_EQ(m.get_all_mastery_item().size(), 1u);
    EXPECT_TRUE(m.get_all_mastery_item().has("1_2_3"));
    // The same call that did nothing at the start works now, because the item exists.
    m.set_gained(1, 2, 3, true);
    EXPECT_TRUE(m.get_gained(1, 2, 3));
}

}  // namespace
