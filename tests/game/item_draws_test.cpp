// The draws of the item service: the tier roll by wave, one draw with its exclusions and
// narrowing, shop offers, item boxes, consumable drops, level-up upgrades and start picks. The
// generators are seeded, so every sampled share below is the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "support/game_fixture.h"

namespace {

using game::Tier;
using game::TierData;
using game::WeaponClass;
using game::WeaponType;
using test_support::make_item;
using test_support::make_weapon;
using Offers = game::ItemService::Offers;

// In ascending order, numbered 0 to 3. The fixture builds these numbers into its ids: "i2_0" is
// the first RARE item and "gun_0" the COMMON gun.
constexpr Tier TIERS[] = {Tier::COMMON, Tier::UNCOMMON, Tier::RARE, Tier::LEGENDARY};

// The share of `n` calls for which `hit` holds.
double share(int n, const std::function<bool()>& hit) {
    // The count is turned into a double before the division, since dividing two integers would
    // give 0 for every share below one. `n` must be above zero.
    int hits = 0;
    for (int i = 0; i < n; ++i) hits += hit() ? 1 : 0;
    return static_cast<double>(hits) / n;
}

bool is_weapon(const game::ShopOffer& o) {
    return o.item->get_category() == static_cast<int>(game::Category::WEAPON);
}

// A small catalogue of our own: per tier four items and, as weapons, a blade, a blunt, a gun
// and a precise weapon (the first two melee).
class ItemDrawsTest : public test_support::GameTest {
protected:
    // Replaces the shipped items and weapons by 16 of each and marks them as unlocked. Consumables
    // and upgrades are left as they were, which the test of empty pools has to allow for.
    ItemDrawsTest() {
        auto& c = catalogue();
        c.items.clear();
        c.weapons.clear();
        auto& progress = get<game::ProgressData>();
        for (Tier t : TIERS) {
            const std::string n = std::to_string(static_cast<int>(t));
            for (int i = 0; i < 4; ++i) {
                auto item = make_item("i" + n + "_" + std::to_string(i));
                item->tier = t;
                c.items.push_back(item);
                progress.items_unlocked.push_back(item->my_id);
            }
            const std::pair<const char*, std::pair<WeaponClass, WeaponType>> kinds[] = {
                {"blade", {WeaponClass::BLADE, WeaponType::MELEE}},
                {"club", {WeaponClass::BLUNT, WeaponType::MELEE}},
                {"gun", {WeaponClass::GUN, WeaponType::RANGED}},
                {"bow", {WeaponClass::PRECISE, WeaponType::RANGED}},
            };
            for (const auto& [id, kind] : kinds) {
                c.weapons.push_back(
                    make_weapon(std::string(id) + "_" + n, id, {kind.first}, kind.second, t));
                // Weapons are unlocked by the id their four tiers share, so adding it once, at the
                // first tier, is enough. Items are unlocked one by one through their own ids.
                if (t == Tier::COMMON) progress.weapons_unlocked.push_back(id);
            }
        }
        // The reset comes last so that the run starts from the finished catalogue and unlock
        // lists. Tests that later add or remove entries call it again for the same reason.
        run().reset();
    }

    game::ItemService& catalogue() { return get<game::ItemService>(); }
    std::shared_ptr<game::ItemData> item(const std::string& my_id) {
        return game::ItemService::get_element(catalogue().items, my_id);
    }
    std::shared_ptr<game::WeaponData> weapon(const std::string& my_id) {
        return game::ItemService::get_element(catalogue().weapons, my_id);
    }
    // The kinds of the offers, "W" or "I" each.
    static std::string kinds(const Offers& offers) {
        // The letters keep the order of the slots, so "WWI" means two weapon offers followed by an
        // item.
        std::string out;
        for (const auto& o : offers) out += is_weapon(o) ? "W" : "I";
        return out;
    }
    // Searches the whole log, so a warning logged earlier in the same test counts as well. Each
    // check therefore looks for a text of its own.
    bool warned(const std::string& part) {
        const auto& lines = eng().log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.level == engine::LogLevel::WARNING && l.text.find(part) != std::string::npos;
        });
    }
};

// Passes the roll in, so no generator is involved and the bounds can be tested closely. The bounds
// are cumulative and tried from the rarest tier down: at wave 12 a roll of 0.0114 is LEGENDARY,
// while 0.0116 misses 0.0115 but is under 0.18 and gives RARE.
TEST_F(ItemDrawsTest, TierRollByWaveLuckAndRareFindChance) {
    struct Case {
        int64_t wave;
        int luck, tier_chance;
        double roll;
        Tier expected;
    };
    // Some rows show the caps. With luck 100 the 0.0115 doubles to 0.023, so 0.0229 is LEGENDARY;
    // 0.18 would double to 0.36, yet 0.2501 already falls through to UNCOMMON, so RARE stops at
    // 0.25. At wave 42 a roll of 0.0801 is still only RARE, so LEGENDARY is capped as well.
    const Case cases[] = {
        // Wave 12: 0.0115 LEGENDARY, 0.18 RARE, 0.6 UNCOMMON (capped from 0.66).
        {12, 0, 0, 0.0, Tier::LEGENDARY},
        {12, 0, 0, 0.0114, Tier::LEGENDARY},
        {12, 0, 0, 0.0116, Tier::RARE},
        {12, 0, 0, 0.1799, Tier::RARE},
        {12, 0, 0, 0.1801, Tier::UNCOMMON},
        {12, 0, 0, 0.5999, Tier::UNCOMMON},
        {12, 0, 0, 0.6001, Tier::COMMON},
        {12, 0, 0, 1.0, Tier::COMMON},
        // Wave 1 gives UNCOMMON only for a roll of exactly 0; RARE first at 4, LEGENDARY at 8.
        {1, 0, 0, 0.0, Tier::UNCOMMON},
        {1, 0, 0, 0.0001, Tier::COMMON},
        {4, 0, 0, 0.019, Tier::RARE},
        {7, 0, 0, 0.002, Tier::RARE},
        {8, 0, 0, 0.002, Tier::LEGENDARY},
        {42, 0, 0, 0.0801, Tier::RARE},
        // Luck doubles every wave part; the rare find chance raises only RARE and LEGENDARY.
        {12, 100, 0, 0.0229, Tier::LEGENDARY},
        {12, 100, 0, 0.2499, Tier::RARE},
        {12, 100, 0, 0.2501, Tier::UNCOMMON},
        {12, 0, 100, 0.0229, Tier::LEGENDARY},
        {12, 0, 100, 0.2499, Tier::RARE},
        {12, 0, 100, 0.2501, Tier::UNCOMMON},
        {5, 0, 100, 0.079, Tier::RARE},
        {5, 0, 100, 0.25, Tier::COMMON},
        {12, -100, 0, 0.0001, Tier::COMMON},
    };
    for (const Case& c : cases) {
        // Both effects are written for every case, so nothing carries over from the row before.
        run().effects.set("stat_luck", int64_t{c.luck});
        run().effects.set("shop_tier_chance", int64_t{c.tier_chance});
        EXPECT_EQ(catalogue().get_tier_for_roll(c.wave, c.roll), c.expected)
            << "wave " << c.wave << " luck " << c.luck << " rare finds " << c.tier_chance
            << " roll " << c.roll;
    }
}

// The shares are the gaps between the cumulative bounds of wave 12: 0.0115, then 0.18 - 0.0115 =
// 0.1685, 0.6 - 0.18 = 0.42 and 1 - 0.6 = 0.40.
TEST_F(ItemDrawsTest, TierSharesAtWaveTwelve) {
    std::map<Tier, int> counts;
    // With 40000 draws the standard error of the 0.42 share is about 0.0025, so the tolerance of
    // 0.01 is some four times that.
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[catalogue().get_tier_from_wave(12)];
    EXPECT_NEAR(counts[Tier::LEGENDARY] / double(n), 0.0115, 0.003);
    EXPECT_NEAR(counts[Tier::RARE] / double(n), 0.1685, 0.01);
    EXPECT_NEAR(counts[Tier::UNCOMMON] / double(n), 0.42, 0.01);
    EXPECT_NEAR(counts[Tier::COMMON] / double(n), 0.40, 0.01);
}

TEST_F(ItemDrawsTest, ShopSlotsOnTheFirstWaves) {
    struct Case {
        int64_t current_wave;
        int locked_weapons, weapon_slot, number;
        const char* expected;
    };
    // Waves 1 and 2 guarantee two weapons and wave 3 one. Locked weapons count towards the
    // guarantee: at wave 2 with one locked, two slots give "WI", and with two locked at wave 1 no
    // weapon is added. Without weapon slots there are no weapons at all. The slots after the
    // guarantee are always items on these waves, however many are asked for.
    const Case cases[] = {
        {1, 0, 6, 3, "WWI"}, {2, 0, 6, 3, "WWI"}, {3, 0, 6, 3, "WII"}, {2, 1, 6, 2, "WI"},
        {1, 2, 6, 3, "III"}, {1, 0, 0, 3, "III"}, {3, 0, 0, 3, "III"}, {1, 0, 6, 5, "WWIII"},
    };
    for (const Case& c : cases) {
        run().current_wave = c.current_wave;
        run().effects.set("weapon_slot", int64_t{c.weapon_slot});
        Offers locked;
        // The first locked offer is the gun, the second the club.
        for (int i = 0; i < c.locked_weapons; ++i)
            locked.push_back({weapon(i ? "club_0" : "gun_0"), 1});
        // Repeated because the draws are random while the pattern of kinds must not vary.
        for (int round = 0; round < 20; ++round) {
            // The wave argument prices the offers; the guarantee follows the run's wave.
            const Offers offers = catalogue().get_shop_items(7, c.number, {}, locked);
            ASSERT_EQ(kinds(offers), c.expected)
                << "wave " << c.current_wave << " locked " << c.locked_weapons;
            // The offers carry the wave they were asked for, 7, and not the run's wave.
            for (const auto& o : offers) EXPECT_EQ(o.wave, 7);
        }
    }
    // Waves 4 and 5 guarantee the first slot; from wave 6 every slot is a weapon at 35 %.
    run().effects.set("weapon_slot", int64_t{6});
    for (int64_t wave : {4, 5}) {
        run().current_wave = wave;
        // 200 hits out of 200 divide to exactly 1.0, so comparing for equality is sound here.
        EXPECT_EQ(share(200, [&] { return is_weapon(catalogue().get_shop_items(wave).front()); }),
                  1.0);
        // The second slot is no longer guaranteed on these waves and falls back to the usual
        // chance.
        EXPECT_NEAR(share(2000, [&] { return is_weapon(catalogue().get_shop_items(wave)[1]); }),
                    0.35, 0.04);
    }
    run().current_wave = 6;
    EXPECT_NEAR(share(2000, [&] { return is_weapon(catalogue().get_shop_items(6).front()); }), 0.35,
                0.04);
}

// At wave 1 only a roll of exactly 0 leads past COMMON, so the sampled offers are expected to hold
// no other tier.
TEST_F(ItemDrawsTest, WaveOneOffersAreCommon) {
    for (int round = 0; round < 200; ++round) {
        for (const auto& o : catalogue().get_shop_items(1))
            EXPECT_EQ(o.item->tier, Tier::COMMON) << o.item->my_id;
    }
}

TEST_F(ItemDrawsTest, RerollsLeaveOutWhatWasShownUntilNothingElseIsLeft) {
    // Wave 1 asks for two weapons and an item each time. The four COMMON weapons are just enough
    // for two draws without a repeat, so the reroll has to take both weapons that were not shown.
    run().current_wave = 1;
    for (int round = 0; round < 100; ++round) {
        const Offers shown = catalogue().get_shop_items(1);
        const Offers rerolled = catalogue().get_shop_items(1, 3, shown);
        // Compares by pointer. The rerolled offers are added to the set as they are checked, so
        // they must differ from each other as well as from the shown ones.
        std::set<const game::ItemParentData*> seen;
        for (const auto& o : shown) seen.insert(o.item.get());
        for (const auto& o : rerolled)
            EXPECT_TRUE(seen.insert(o.item.get()).second) << o.item->my_id;
    }
    // Every COMMON weapon on show: a weapon slot still gets one of them, from the backup.
    Offers all_weapons;
    for (const char* id : {"blade_0", "club_0", "gun_0", "bow_0"})
        all_weapons.push_back({weapon(id), 1});
    for (int round = 0; round < 20; ++round) {
        auto w =
            catalogue().get_special_item_from_wave(Tier::COMMON, TierData::WEAPONS, all_weapons);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->tier, Tier::COMMON);
    }
}

TEST_F(ItemDrawsTest, OwnedUniqueAndLimitedItemsAreLeftOut) {
    auto unique = item("i0_0");
    unique->unique = true;
    auto limited = item("i0_1");
    limited->max_nb = 2;
    auto once = item("i0_2");
    once->max_nb = 2;
    // The limited item goes in twice, which reaches its limit of 2. The third item goes in once
    // and so stays one below its own limit.
    for (const auto& i : {unique, limited, limited, once}) run().items.push_back(i);
    // Collects ids over many draws, so the check below proves two things: the held items never
    // come, and both remaining ones do.
    std::set<std::string> drawn;
    for (int round = 0; round < 300; ++round)
        drawn.insert(catalogue().get_special_item_from_wave(Tier::COMMON, TierData::ITEMS)->my_id);
    EXPECT_EQ(drawn, (std::set<std::string>{"i0_2", "i0_3"}));
    // The other two held out as well: only excluded entries are left, and the backup gives one.
    auto last = item("i0_3");
    // The changes from here on take effect without a reset, because ownership and limits are
    // looked at when an item is drawn.
    last->unique = true;
    run().items.push_back(last);
    once->max_nb = 1;
    for (int round = 0; round < 20; ++round)
        EXPECT_TRUE(catalogue().get_special_item_from_wave(Tier::COMMON, TierData::ITEMS));
}

TEST_F(ItemDrawsTest, BannedWeaponTypesAndTierBounds) {
    // The cast is unchecked and right only for the weapons pool. Most callers read the result at
    // once, so a draw without a result would end the test with a crash instead of a failed check.
    auto draw = [&](Tier t) {
        return std::static_pointer_cast<game::WeaponData>(
            catalogue().get_special_item_from_wave(t, TierData::WEAPONS));
    };
    // Leaves the gun and the bow as the weapons that may be drawn.
    run().effects.set("no_melee_weapons", int64_t{1});
    for (int round = 0; round < 200; ++round)
        EXPECT_EQ(draw(Tier::COMMON)->type, WeaponType::RANGED);
    // Both banned: the backup is empty, the whole pool still answers.
    run().effects.set("no_ranged_weapons", int64_t{1});
    for (int round = 0; round < 20; ++round) ASSERT_TRUE(draw(Tier::COMMON));
    // Both bans are lifted again, so that the tier bounds are tested on the full pool.
    run().effects.set("no_melee_weapons", int64_t{0});
    run().effects.set("no_ranged_weapons", int64_t{0});

    // The bound is a tier number: a draw that asks for COMMON (0) is raised to 2, which is RARE.
    run().effects.set("min_weapon_tier", int64_t{2});
    for (int round = 0; round < 50; ++round) EXPECT_GE(draw(Tier::COMMON)->tier, Tier::RARE);
    // The lower bound goes back to 0 first; left at 2 it would contradict the upper bound of 1 set
    // next.
    run().effects.set("min_weapon_tier", int64_t{0});
    run().effects.set("max_weapon_tier", int64_t{1});
    for (int round = 0; round < 50; ++round) EXPECT_EQ(draw(Tier::LEGENDARY)->tier, Tier::UNCOMMON);
    // Bounds past the tier table still draw from a row; items are not bounded.
    run().effects.set("max_weapon_tier", int64_t{99});
    run().effects.set("min_weapon_tier", int64_t{7});
    // The lower bound of 7 ends at the last row of the table, 3, which is LEGENDARY.
    EXPECT_EQ(draw(Tier::COMMON)->tier, Tier::LEGENDARY);
    EXPECT_EQ(catalogue().get_special_item_from_wave(Tier::COMMON, TierData::ITEMS)->tier,
              Tier::COMMON);
}

TEST_F(ItemDrawsTest, WeaponOffersLeanToTheOwnedWeaponsAndClasses) {
    // Draws at COMMON, although the weapon owned below is the UNCOMMON gun. The lean towards the
    // same weapon therefore follows the id the tiers share, not the id of one tier.
    auto gun_offered = [&] {
        return catalogue().get_special_item_from_wave(Tier::COMMON, TierData::WEAPONS)->my_id ==
               "gun_0";
    };
    // Nothing owned: one weapon in four.
    EXPECT_NEAR(share(4000, gun_offered), 0.25, 0.03);
    // Owning the gun (the only GUN weapon): 0.2 same weapon + 0.15 same class + 0.65 x 1/4.
    run().weapons.push_back(weapon("gun_1"));
    // Late enough for the usual class bound. The bounds are cumulative: up to 0.2 the same weapon,
    // up to 0.35 the same class, and beyond that the whole pool, where the gun is one of four.
    run().current_wave = 10;
    EXPECT_NEAR(share(4000, gun_offered), 0.5125, 0.03);
    // At wave 1 the class bound is 0.5: 0.2 + 0.3 + 0.5 x 1/4. The run's wave counts, not the
    // draw's.
    run().current_wave = 1;
    EXPECT_NEAR(share(4000, gun_offered), 0.625, 0.03);
}

TEST_F(ItemDrawsTest, ItemOffersLeanToTheWantedTagsNowAndThen) {
    auto character = std::make_shared<game::CharacterData>();
    character->wanted_tags = {"luck"};
    run().current_character = character;
    // One tag in common with the character is enough; "crit" is not wanted and does no harm. No
    // other COMMON item is given a tag.
    item("i0_3")->tags = {"luck", "crit"};
    auto tagged = [&] {
        return catalogue().get_special_item_from_wave(Tier::COMMON, TierData::ITEMS)->my_id ==
               "i0_3";
    };
    // In 5 % of the draws the pool narrows to this one item, and in the rest it is one of four:
    // 0.05 + 0.2375 = 0.2875.
    EXPECT_NEAR(share(8000, tagged), 0.05 + 0.95 / 4, 0.02);
    // The run holds the same character object, so clearing its tags here ends the lean for the
    // next sample.
    character->wanted_tags.clear();
    EXPECT_NEAR(share(8000, tagged), 0.25, 0.02);
}

TEST_F(ItemDrawsTest, ItemBoxesLeaveOutLockedOffersAndSpecialBoxesAreRareOrBetter) {
    // Locks three of the four COMMON items. A box at wave 1 draws COMMON, so the fourth is the
    // only one left.
    for (int i = 0; i < 3; ++i)
        run().locked_shop_items.push_back({item("i0_" + std::to_string(i)), 1});
    for (int round = 0; round < 100; ++round)
        EXPECT_EQ(catalogue().process_item_box(1)->my_id, "i0_3");
    int legendary = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        auto found = catalogue().process_special_item_box();
        ASSERT_GE(found->tier, Tier::RARE);
        legendary += found->tier == Tier::LEGENDARY ? 1 : 0;
    }
    // A special box splits its two tiers three to one, RARE to LEGENDARY.
    EXPECT_NEAR(legendary / double(n), 0.25, 0.02);
}

TEST_F(ItemDrawsTest, EmptyPoolsGiveNothingAndSayWhich) {
    catalogue().items.clear();
    catalogue().consumables.clear();
    // The reset makes the run take over the emptied lists before anything is drawn.
    run().reset();
    EXPECT_EQ(catalogue().get_rand_item_from_wave(3, TierData::ITEMS), nullptr);
    // The tier is rolled inside the call, so the text is checked only up to the point where its
    // number follows.
    EXPECT_TRUE(warned("the items pool of tier"));
    // A box passes the missing item on as null, so whoever opens one has to expect that.
    EXPECT_EQ(catalogue().process_item_box(3), nullptr);
    EXPECT_EQ(catalogue().get_consumable_to_drop(Tier::RARE), nullptr);
    EXPECT_TRUE(warned("the consumables pool of tier 2"));
    // The slots that find nothing are left out; the weapon slots still fill.
    run().current_wave = 1;
    // The third slot would be an item. It is dropped from the result, which gets shorter and holds
    // no null offer.
    EXPECT_EQ(kinds(catalogue().get_shop_items(1)), "WW");
    EXPECT_TRUE(catalogue().get_level_start_items().empty());
}

TEST_F(ItemDrawsTest, StartPicksOfTheGoldChallenge) {
    // Wave 10 weighs LEGENDARY at 0; a wave without a row uses the last row (6, 30, 37, 27).
    EXPECT_EQ(
        share(2000, [&] { return catalogue().get_challenge_rand_tier(10) == Tier::LEGENDARY; }),
        0.0);
    // The last row's weights add up to 100, so the 27 for LEGENDARY is a share of 0.27.
    EXPECT_NEAR(
        share(4000, [&] { return catalogue().get_challenge_rand_tier(99) == Tier::LEGENDARY; }),
        0.27, 0.025);
    // The tier offers four items for three slots, so distinct picks are always possible.
    for (int round = 0; round < 50; ++round) {
        const Offers picks = catalogue().get_challenge_start_items(15, Tier::COMMON);
        ASSERT_EQ(kinds(picks), "III");
        std::set<const game::ItemParentData*> distinct;
        for (const auto& o : picks) {
            EXPECT_EQ(o.wave, 15);
            distinct.insert(o.item.get());
        }
        EXPECT_EQ(distinct.size(), 3u);
    }
    run().current_wave = 1;
    // With the last argument set, the picks follow the first-wave weapon guarantee of the run's
    // wave, 1, although they are asked for wave 12.
    EXPECT_EQ(kinds(catalogue().get_challenge_start_items(12, Tier::COMMON, 3, true)), "WWI");
}

TEST_F(ItemDrawsTest, FixedOddsTierAndFiveDistinctStartItems) {
    // A tier that has not been counted yet starts at zero when the map is first indexed.
    std::map<Tier, int> counts;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++counts[catalogue().random_item_tier()];
    EXPECT_NEAR(counts[Tier::COMMON] / double(n), 0.60, 0.015);
    EXPECT_NEAR(counts[Tier::UNCOMMON] / double(n), 0.20, 0.015);
    EXPECT_NEAR(counts[Tier::RARE] / double(n), 0.15, 0.015);
    EXPECT_NEAR(counts[Tier::LEGENDARY] / double(n), 0.05, 0.01);
    for (int round = 0; round < 100; ++round) {
        const auto five = catalogue().get_level_start_items();
        ASSERT_EQ(five.size(), 5u);
        // The items are compared by pointer, so five different objects are needed.
        EXPECT_EQ(std::set(five.begin(), five.end()).size(), 5u);
    }
    // One COMMON item and one RARE item in all: a slot whose tier is spent takes from the others.
    catalogue().items = {item("i0_0"), item("i2_0")};
    // Without this reset the run would still draw from the sixteen items of the fixture.
    run().reset();
    const auto two = catalogue().get_level_start_items();
    // Sets are compared because the order of the picks is not fixed.
    EXPECT_EQ(std::set(two.begin(), two.end()), (std::set{item("i0_0"), item("i2_0")}));
    EXPECT_TRUE(warned("fewer than five items"));
}

// ---- level-up upgrades, over the shipped upgrades (every stat in every tier) -------------------

class UpgradeDrawsTest : public test_support::GameTest {
protected:
    // Uses the shipped upgrades as they are and only starts a clean run.
    UpgradeDrawsTest() { run().reset(); }
    game::ItemService& catalogue() { return get<game::ItemService>(); }
    std::shared_ptr<game::UpgradeData> upgrade(const std::string& my_id) {
        return game::ItemService::get_element(catalogue().upgrades, my_id);
    }
};

TEST_F(UpgradeDrawsTest, TierByLevel) {
    // The levels are 1 and multiples of five, and at these the tier is fixed: 5 gives UNCOMMON, 10
    // to 20 give RARE, and from 25 on it is LEGENDARY. The repeated draws below make sure that it
    // does not vary.
    const std::pair<int64_t, Tier> cases[] = {
        {1, Tier::COMMON}, {5, Tier::UNCOMMON},   {10, Tier::RARE},      {15, Tier::RARE},
        {20, Tier::RARE},  {25, Tier::LEGENDARY}, {30, Tier::LEGENDARY}, {45, Tier::LEGENDARY},
    };
    for (const auto& [level, tier] : cases) {
        for (int round = 0; round < 20; ++round)
            EXPECT_EQ(catalogue().get_upgrade_data(level)->tier, tier) << level;
    }
    // Set after the table has been checked. In the gold challenge the level no longer matters: 1
    // and 5 gave COMMON and UNCOMMON above and give LEGENDARY now.
    run().is_gold_challenge = true;
    for (int64_t level : {1, 3, 5, 12})
        EXPECT_EQ(catalogue().get_upgrade_data(level)->tier, Tier::LEGENDARY);
}

TEST_F(UpgradeDrawsTest, ChoicesAvoidEachOtherAndTheLastShown) {
    for (int round = 0; round < 100; ++round) {
        const auto last = catalogue().get_upgrades(3, 3, {});
        ASSERT_EQ(last.size(), 3u);
        const auto next = catalogue().get_upgrades(3, 3, last);
        // Counts the shared upgrade ids and not the single upgrades, so the same stat in another
        // tier would count as a repeat. Six ids mean that neither set of three repeats itself or
        // the other.
        std::set<std::string> ids;
        for (const auto& u : last) ids.insert(u->upgrade_id);
        for (const auto& u : next) ids.insert(u->upgrade_id);
        EXPECT_EQ(ids.size(), 6u);
    }
    // Two upgrade ids for three slots: the third slot repeats after its redraws.
    std::erase_if(catalogue().upgrades, [](const auto& u) {
        return u->upgrade_id != "upgrade_luck" && u->upgrade_id != "upgrade_armor";
    });
    run().reset();
    const auto repeated = catalogue().get_upgrades(2, 3, {});
    ASSERT_EQ(repeated.size(), 3u);
    // Only the first two are compared, since with two ids left the third slot has to match one of
    // them.
    EXPECT_NE(repeated[0]->upgrade_id, repeated[1]->upgrade_id);
}

TEST_F(UpgradeDrawsTest, ClaimAllDrawsTheClaimAllStatsAtTheTierOfItsIndex) {
    // Locked upgrades count for the claim-all pool and for the next tier.
    std::erase(get<game::ProgressData>().upgrades_unlocked, "upgrade_luck");
    run().reset();
    // The steps lie between indexes 1 and 2 and between 4 and 5, and 9 shows that the last tier
    // simply continues.
    const std::pair<int64_t, Tier> cases[] = {{0, Tier::UNCOMMON},  {1, Tier::UNCOMMON},
                                              {2, Tier::RARE},      {4, Tier::RARE},
                                              {5, Tier::LEGENDARY}, {9, Tier::LEGENDARY}};
    const auto& stats = game::ItemService::claim_all_stats;
    // Set once the locked luck upgrade has been drawn in some round. The pool's size alone would
    // not show that it can be chosen.
    bool luck_seen = false;
    for (const auto& [index, tier] : cases) {
        EXPECT_EQ(game::ItemService::get_upgrade_tier_for_claim_all(index), tier);
        const auto pool = catalogue().get_claim_all_pool(tier);
        // One upgrade per stat in each tier, the locked luck upgrade included.
        EXPECT_EQ(pool.size(), stats.size());
        for (int round = 0; round < 20; ++round) {
            // The 30 is the same for every case, so the tier can come only from the index: index 0
            // still gives UNCOMMON.
            const auto all = catalogue().get_upgrades_for_claim_all(30, 3, {}, index);
            ASSERT_EQ(all.size(), 3u);
            std::set<std::string> ids;
            for (const auto& u : all) {
                EXPECT_EQ(u->tier, tier);
                // The stat is read from the first effect of the upgrade, so an upgrade in this
                // pool needs at least one.
                EXPECT_NE(std::find(stats.begin(), stats.end(), u->effects.front()->key),
                          stats.end());
                ids.insert(u->upgrade_id);
                luck_seen |= u->upgrade_id == "upgrade_luck";
            }
            EXPECT_EQ(ids.size(), 3u);
        }
    }
    EXPECT_TRUE(luck_seen);
    // The luck upgrade is still locked here, and its next tier is found all the same.
    EXPECT_EQ(catalogue().get_next_level_stat(upgrade("upgrade_luck_1")),
              upgrade("upgrade_luck_2"));
    EXPECT_EQ(catalogue().get_next_level_stat(upgrade("upgrade_armor_3")),
              upgrade("upgrade_armor_4"));
    // The fourth tier has nothing above it and answers with itself, so a caller gets an upgrade
    // back instead of null.
    EXPECT_EQ(catalogue().get_next_level_stat(upgrade("upgrade_armor_4")),
              upgrade("upgrade_armor_4"));
}

// Runs over the shipped consumables, which need at least one entry in each of the four tiers for
// this to pass.
TEST_F(UpgradeDrawsTest, ConsumableDropsComeFromTheirTier) {
    for (Tier t : TIERS) {
        for (int round = 0; round < 20; ++round) {
            auto drop = catalogue().get_consumable_to_drop(t);
            ASSERT_TRUE(drop);
            EXPECT_EQ(drop->tier, t);
        }
    }
}

}  // namespace
