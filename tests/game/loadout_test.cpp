// The loadout: items and weapons joining and leaving the run, weapon sets, per-weapon bonuses,
// appearances, weapon slots and combining.
#include <gtest/gtest.h>

#include "game/singletons/item_service.h"
#include "support/game_fixture.h"

namespace {

using game::WeaponClass;
using game::WeaponType;
using test_support::make_effect;
using test_support::make_item;
using test_support::make_weapon;

// Checks that the run keeps its effect table in step with what is held: adding an item or weapon
// adds its effects, removing one takes them off, and set and per-weapon bonuses are worked out
// again as the loadout changes. The tests go through the run's add and remove calls and read the
// totals with table(), and their expected numbers count on stats that start at zero. The later
// tests ask the same run about free slots, combining, and which appearances are on show.
class LoadoutTest : public test_support::GameTest {
protected:
    LoadoutTest() {
        // A gun set: +1 armor at 2 guns, +2 at 3, +5 at 4 and more.
        auto guns = std::make_shared<game::SetData>();
        guns->weapon_class = WeaponClass::GUN;
        // The first list belongs to two weapons, so a count of n reads index n - 2, and larger
        // counts stay on the last list. Lists replace one another and do not add up: going from
        // two guns to three gives 2 armor, not 3.
        guns->set_bonuses = {{make_effect("stat_armor", 1)},
                             {make_effect("stat_armor", 2)},
                             {make_effect("stat_armor", 5)}};
        // Takes the place of the sets the service held, so the game's own data cannot shift the
        // expected armor.
        get<game::ItemService>().sets = {guns};
    }
    // Appends a pair of stat and amount straight to a list in the run's effects. The tests fill
    // the lists before adding weapons, so the first weapon added already counts.
    void bonus_entry(const char* list, const char* key, int64_t amount) {
        run().effects[list].as_array().push_back(engine::Array{key, amount});
    }
};

TEST_F(LoadoutTest, SetsSwitchAtTheirCountsAsWeaponsComeAndGo) {
    auto gun = make_weapon("pistol_1", "pistol");
    auto smg = make_weapon("smg_1", "smg", {WeaponClass::GUN, WeaponClass::PRECISE});
    auto club = make_weapon("club_1", "club", {WeaponClass::BLUNT}, WeaponType::MELEE);
    struct Step {
        const char* what;
        bool add;
        std::shared_ptr<game::WeaponData> weapon;
        double armor;
    };
    // Each armor value is the total after its step. The smg belongs to two classes, but just guns
    // have a set here, so it counts like another pistol: three pistols and the smg make the fourth
    // gun and give 5.
    const Step steps[] = {
        {"one gun", true, gun, 0},
        {"two copies", true, gun, 1},
        {"a blunt weapon", true, club, 1},
        {"a gun that is also precise", true, smg, 2},
        {"a fourth gun", true, gun, 5},
        {"a fifth: the last list", true, gun, 5},
        {"sold one", false, gun, 5},
        {"sold another", false, gun, 2},
        {"sold the precise gun", false, smg, 1},
        {"one gun left", false, gun, 0},
    };
    for (const Step& s : steps) {
        if (s.add) {
            run().add_weapon(s.weapon);
        } else {
            // Takes off one copy, although the same pointer was added several times.
            run().remove_weapon(s.weapon);
        }
        EXPECT_EQ(table("stat_armor"), s.armor) << s.what;
    }
    // One club and one pistol are left, below the two a set needs. Both classes are still listed
    // in active_sets, with no effects behind them.
    EXPECT_EQ(run().active_set_effects.size(), 0u);
    // Classes are counted in the order first seen, copies included.
    ASSERT_EQ(run().active_sets.size(), 2u);
    // BLUNT comes first because the pistol still held is one added after the club; the copies from
    // before it have been sold.
    EXPECT_EQ(run().active_sets[0], std::make_pair(WeaponClass::BLUNT, int64_t{1}));
    EXPECT_EQ(run().active_sets[1], std::make_pair(WeaponClass::GUN, int64_t{1}));
}

TEST_F(LoadoutTest, PerWeaponBonusesFollowTheWeaponsHeld) {
    // The three lists count differently: the first gives its bonus for each weapon held in a
    // single copy, the second for each different weapon, and the third for each weapon, copies
    // included.
    bonus_entry("unique_weapon_effects", "stat_speed", 5);
    bonus_entry("precise_weapon_effects", "stat_armor", 1);
    bonus_entry("additional_weapon_effects", "stat_luck", 1);
    auto a = make_weapon("a_1", "a", {WeaponClass::PRIMITIVE});
    // Has an id of its own but shares "a" with the first tier, and that shared name decides what
    // counts as a copy.
    auto a2 =
        make_weapon("a_2", "a", {WeaponClass::PRIMITIVE}, WeaponType::RANGED, game::Tier::UNCOMMON);
    auto b = make_weapon("b_1", "b", {WeaponClass::PRIMITIVE});
    auto c = make_weapon("c_1", "c", {WeaponClass::PRIMITIVE});
    struct Step {
        const char* what;
        bool add;
        std::shared_ptr<game::WeaponData> weapon;
        double speed, armor, luck;
    };
    // Removing one B leaves A, A, A of the second tier, B and C. B and C are single, so speed is 2
    // x 5 = 10; three different weapons give armor 3, and five weapons give luck 5.
    const Step steps[] = {
        {"A", true, a, 5, 1, 1},
        {"A A", true, a, 0, 1, 2},
        {"A A B", true, b, 5, 2, 3},
        {"A A B B", true, b, 0, 2, 4},
        {"A A B B C", true, c, 5, 3, 5},
        {"a second tier of A counts as A", true, a2, 5, 3, 6},
        {"removing one B", false, b, 10, 3, 5},
        {"removing the tier-2 A", false, a2, 10, 3, 4},
        {"removing C", false, c, 5, 2, 3},
    };
    for (const Step& s : steps) {
        if (s.add) {
            run().add_weapon(s.weapon);
        } else {
            run().remove_weapon(s.weapon);
        }
        EXPECT_EQ(table("stat_speed"), s.speed) << s.what;
        EXPECT_EQ(table("stat_armor"), s.armor) << s.what;
        EXPECT_EQ(table("stat_luck"), s.luck) << s.what;
    }
    // An item that takes an entry off its list takes the bonus off at the next change.
    run().effects["unique_weapon_effects"].as_array().clear();
    // The item has no effects and serves to make the run work out its bonuses again. The 5 speed
    // already given has to come off although its entry is gone, so the undoing cannot rest on what
    // the list holds now.
    run().add_item(make_item("plain"));
    EXPECT_EQ(table("stat_speed"), 0);
}

TEST_F(LoadoutTest, ItemsAndWeaponsAreExactlyUndone) {
    auto item =
        make_item("rusty_spring", {make_effect("stat_speed", 5), make_effect("stat_max_hp", -2)});
    // Level effects are kept apart from the ordinary ones, and both have to be applied and taken
    // back.
    item->level_effects = {make_effect("stat_luck", 3)};
    auto weapon = make_weapon("hammer_1", "hammer", {WeaponClass::BLUNT}, WeaponType::MELEE);
    weapon->effects = {make_effect("knockback", 2)};
    const engine::Dictionary before = run().effects;
    run().add_item(item);
    run().add_item(item);
    run().add_weapon(weapon);
    // Two copies count twice: 2 x 5 speed and 2 x 3 luck.
    EXPECT_EQ(table("stat_speed"), 10);
    EXPECT_EQ(table("stat_luck"), 6);
    EXPECT_EQ(table("knockback"), 2);
    run().remove_item(item);
    EXPECT_EQ(run().items.size(), 1u);
    run().remove_item(item);
    run().remove_item(item);  // not held any more: nothing to undo
    run().remove_weapon(weapon);
    // Just one hammer was held, so this second removal must not take knockback down to -2.
    run().remove_weapon(weapon);
    for (const auto& [key, value] : before) {
        // Numbers alone are compared, which covers the stats; entries of other kinds, such as
        // lists, are passed over.
        if (value.is_number()) {
            EXPECT_EQ(run().effects.get(key), value) << key;
        }
    }
}

TEST_F(LoadoutTest, WeaponSlotsAndCombining) {
    run().effects.set("max_melee_weapons", 2);
    auto melee = make_weapon("knife_1", "knife", {WeaponClass::BLADE}, WeaponType::MELEE);
    auto ranged = make_weapon("sling_1", "sling", {WeaponClass::PRIMITIVE}, WeaponType::RANGED);
    run().add_weapon(melee);
    run().add_weapon(melee);
    EXPECT_FALSE(run().has_weapon_slot_available(static_cast<int>(WeaponType::MELEE)));
    EXPECT_TRUE(run().has_weapon_slot_available(static_cast<int>(WeaponType::RANGED)));
    // Two knives and four slings make six, and then no slot is left for any kind, even for ranged
    // weapons, which had room when the melee limit was reached.
    for (int i = 0; i < 4; ++i) run().add_weapon(ranged);
    EXPECT_FALSE(run().has_weapon_slot_available());
    EXPECT_FALSE(run().has_weapon_slot_available(static_cast<int>(WeaponType::RANGED)));

    auto knife2 = make_weapon("knife_2", "knife", {WeaponClass::BLADE}, WeaponType::MELEE,
                              game::Tier::UNCOMMON);
    // Combining needs two copies, a next tier, and a tier limit that admits it. The link gives the
    // knife the next tier, and the checks below take the conditions away in turn.
    melee->upgrades_into = knife2;
    EXPECT_TRUE(run().can_combine(*melee));
    EXPECT_FALSE(run().can_combine(*ranged));  // no next tier
    run().effects.set("max_weapon_tier", 0);
    EXPECT_FALSE(run().can_combine(*melee));
    // Lifts the limit again, so that the last check fails for want of a second copy and for no
    // other reason.
    run().effects.set("max_weapon_tier", 99);
    run().remove_weapon(melee);
    EXPECT_FALSE(run().can_combine(*melee));  // one copy left
}

TEST_F(LoadoutTest, AppearancesByPositionPriorityAndDepth) {
    auto appearance = [](game::Position pos, game::Priority prio, double depth) {
        auto a = std::make_shared<game::ItemAppearanceData>();
        a->position = pos;
        a->display_priority = prio;
        a->depth = depth;
        return a;
    };
    auto hat_low = appearance(game::Position::HAT, game::Priority::LOW, 2.0);
    auto hat_same = appearance(game::Position::HAT, game::Priority::LOW, 1.5);
    // Has the smallest depth of the three hats but the lowest priority, so a choice made by depth
    // alone would wrongly take it.
    auto hat_lower = appearance(game::Position::HAT, game::Priority::VERY_LOW, 0.5);
    auto decal_a = appearance(game::Position::OTHER, game::Priority::VERY_LOW, 3.0);
    auto decal_b = appearance(game::Position::OTHER, game::Priority::VERY_LOW, -2.0);
    auto character = std::make_shared<game::CharacterData>();
    character->name = "CHARACTER_TEST";
    character->item_appearances = {hat_low, decal_a, nullptr, hat_same, hat_lower, decal_b};
    run().add_item(character, true);
    EXPECT_TRUE(eng().log().captured("appearance is null : CHARACTER_TEST"));
    using List = std::vector<std::shared_ptr<game::ItemAppearanceData>>;
    // One hat is shown: LOW beats VERY_LOW, and of the two LOW hats it is hat_same, which comes
    // later in the list and has the smaller depth. Both decals stay, since OTHER is not limited to
    // one. The list runs by rising depth: -2.0, 1.5, 3.0.
    EXPECT_EQ(run().appearances_displayed, (List{decal_b, hat_same, decal_a}));
    run().remove_item(character);
    EXPECT_TRUE(run().appearances_displayed.empty());
}

}  // namespace
