// The special effects: each changes the run's table as its data says and undoes itself exactly,
// the entries that do not add up stack and unstack, the texts get their arguments, and every
// class comes back from its stored form.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/io/json.h"
#include "game/effects/burn_chance_effect.h"
#include "game/effects/class_bonus_effects.h"
#include "game/effects/convert_stat_effect.h"
#include "game/effects/deal_damage_effects.h"
#include "game/effects/effect_registry.h"
#include "game/effects/gain_stat_for_every_stat_effect.h"
#include "game/effects/healing_effect.h"
#include "game/effects/hp_cap_effect.h"
#include "game/effects/item_exploding_effect.h"
#include "game/effects/pacifist_effect.h"
#include "game/effects/projectile_effect.h"
#include "game/effects/remove_speed_effect.h"
#include "game/effects/replace_effects.h"
#include "game/effects/starting_item_effect.h"
#include "game/effects/stat_effect.h"
#include "game/effects/stat_gains_modification_effect.h"
#include "game/effects/structure_effects.h"
#include "game/effects/weapon_bonus_effect.h"
#include "game/effects/weapon_gain_effect.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/entities/structures/structure.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/structures/turret.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/text.h"
#include "support/effect_samples.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::Effect;
using test_support::make;

// Builds the image tag that the scaling texts carry: the stat's key goes unchanged into the path,
// so "stat_luck" ends in "stat_luck_small.svg". The expected arguments below compare the whole
// tag, size included.
std::string icon(const std::string& stat) {
    return "[img=40x40]res://items/stats/icons/" + stat + "_small.svg[/img]";
}

// Shared helpers for the tests below. They work on the one run the base fixture hands out, so
// whatever a test applies stays in that run's table and records until it is unapplied or the run
// is reset.
class EffectFamilyTest : public test_support::GameTest {
protected:
    const game::Text& text() { return get<game::Text>(); }
    const game::EffectRegistry& registry() { return get<game::ItemService>().effects; }
    // Hands out the same shared item on each call, which lets the tests compare entries with it by
    // pointer. The item list must not be empty, as front() has no result then.
    std::shared_ptr<game::ItemData> some_item() { return get<game::ItemService>().items.front(); }

    // The table as it compares: the global burning, changed in place, by its numbers.
    engine::Dictionary table_form() {
        engine::Dictionary t = run().effects;
        // With the pointer left in, a table taken before an effect and one taken after would both
        // hold the same burning object and compare equal even though its numbers had changed.
        // Where the entry is no burning data the cast gives null and the entry stays as it is.
        if (auto fire = t.get("burn_chance").as<game::BurningData>())
            t.set("burn_chance", fire->serialize());
        return t;
    }

    // Keyed by class name. The tests look samples up with operator[], which inserts a null pointer
    // for a name that is not there, so a misspelt or renamed class shows as a null dereference and
    // not as a failed expectation.
    std::map<std::string, std::shared_ptr<Effect>> samples() {
        return test_support::effect_samples(some_item());
    }
    std::vector<std::pair<std::string, std::shared_ptr<Effect>>> one_of_each() {
        return test_support::one_of_each_effect(registry(), some_item());
    }
};

// Takes each class through fresh, once, twice, once and fresh again, comparing the whole table at
// each return. A class that wrote to a second key and forgot it when undoing would be caught here
// without the test knowing that key.
TEST_F(EffectFamilyTest, EveryClassChangesTheTableAndUndoesItselfExactly) {
    for (const auto& [type, effect] : one_of_each()) {
        // Without the reset, anything one class left behind would become part of the next one's
        // starting table, and the failure would be told under the wrong name.
        run().reset();
        const engine::Dictionary fresh = table_form();
        effect->apply(effect_context(run()));
        const engine::Dictionary once = table_form();
        // The weapon effects (ItemExplodingEffect derives from one but is an item's).
        const bool rides_on_weapons = dynamic_cast<game::NullEffect*>(effect.get()) &&
                                      effect->get_id().starts_with("weapon_");
        // An equivalence and not a one-way check: the table must change for the classes expected
        // to change it and must stay the same for the weapon effects and for healing, which sends
        // a signal instead of writing an entry. ItemExplodingEffect passes the cast but its id
        // lacks the "weapon_" prefix, so it counts among those that change the table.
        EXPECT_EQ(once != fresh, !rides_on_weapons && type != "HealingEffect") << type;
        // The same instance applied twice is held twice; each unapply takes one off.
        effect->apply(effect_context(run()));
        effect->unapply(effect_context(run()));
        EXPECT_EQ(table_form(), once) << type;
        effect->unapply(effect_context(run()));
        EXPECT_EQ(table_form(), fresh) << type;
        // Equal tables are not enough: a record left behind would still take part when a later
        // effect on the same key is taken off.
        EXPECT_TRUE(run().effect_contributions.records.empty()) << type;
    }
    // "holds no" belongs to the line logged when an effect's key has no number in the table.
    // Checked once after the loop, it covers both applying and undoing for the whole set.
    EXPECT_FALSE(eng().log().captured("holds no"));
}

TEST_F(EffectFamilyTest, EntriesTheyPutIntoTheTable) {
    auto all = samples();
    for (const char* type : {"ClassBonusEffect", "StatEffect", "ProjectileEffect",
                             "StructureEffect", "StartingItemEffect", "StatGainsModificationEffect",
                             "DealDamageWhenDeathEffect", "BurnChanceEffect", "PacifistEffect"}) {
        // All nine go into one table, which works because they write to different keys. A type
        // added here must not share a key with another, or the exact arrays expected below no
        // longer hold.
        all[type]->apply(effect_context(run()));
    }
    // The entry holds the sample's own weapon stats, so the expected array is built from that same
    // instance.
    const auto& projectile = static_cast<game::ProjectileEffect&>(*all["ProjectileEffect"]);
    // Class number, stat and value open the entry. Class 0 is the one the text test sees as "Gun".
    EXPECT_EQ(run().effects.get("weapon_class_bonus"),
              engine::Variant(engine::Array{engine::Array{0, "damage", 5, true}}));
    EXPECT_EQ(run().effects.get("temp_stats_while_not_moving"),
              engine::Variant(engine::Array{engine::Array{"stat_armor", 3}}));
    EXPECT_EQ(run().effects.get("projectiles_on_death"),
              engine::Variant(engine::Array{engine::Array{2, projectile.weapon_stats, true}}));
    // The list holds the effect itself, not numbers copied out of it.
    EXPECT_EQ(run().effects.get("structures"),
              engine::Variant(engine::Array{all["StructureEffect"]}));
    // The sample's value of 2 becomes two entries of the same item, not one entry with a count.
    EXPECT_EQ(run().effects.get("starting_item"),
              engine::Variant(engine::Array{some_item(), some_item()}));
    // A single StatGainsModificationEffect lowers the gains of both armor and dodge. The table
    // holds -20 where the text shows "20".
    EXPECT_EQ(table("gain_stat_armor"), -20);
    EXPECT_EQ(table("gain_stat_dodge"), -20);
    // One flat pair, unlike the nested lists above. The 50 is a percentage of luck: with luck 20
    // the text test expects 10 damage from it.
    EXPECT_EQ(run().effects.get("dmg_when_death_from_luck"), engine::Variant(engine::Array{5, 50}));
    // Compared by stored form, as the table has a burning object of its own. The chance of 0.25 is
    // what the text shows as 25.
    EXPECT_EQ(run().effects.get("burn_chance").as<game::BurningData>()->serialize(),
              game::BurningData(0.25, 2, 3, 1).serialize());
    // Kept as a whole number; the text divides it by 100 and shows "0.5".
    EXPECT_EQ(table("pacifist"), 50);
    // Starting items: the list goes into the loadout, and stays.
    run().add_starting_items();
    EXPECT_EQ(std::count(run().items.begin(), run().items.end(), some_item()), 2);
    EXPECT_EQ(run().effects.get("starting_item").size(), 2u);

    // Two class bonuses with equal fields sit twice; each unapply takes one out.
    auto bonus = std::static_pointer_cast<game::ClassBonusEffect>(all["ClassBonusEffect"]);
    // A duplicate has equal fields but is another instance. The entries are plain values, so
    // undoing the first effect may take out either of the two equal ones, and exactly one must
    // remain.
    auto twin = std::static_pointer_cast<game::ClassBonusEffect>(bonus->duplicate());
    twin->apply(effect_context(run()));
    bonus->unapply(effect_context(run()));
    EXPECT_EQ(run().effects.get("weapon_class_bonus").size(), 1u);
    // Taking off what was never applied finds nothing to erase.
    game::StatEffect stranger;
    // Only the armor entry is in this list, so an undo that removed the last entry, or any entry
    // at all, without comparing it would bring the size down to 0.
    stranger.key = "stat_speed", stranger.effect_key = "temp_stats_while_not_moving";
    stranger.unapply(effect_context(run()));
    EXPECT_EQ(run().effects.get("temp_stats_while_not_moving").size(), 1u);
}

// The heal is the value plus consumable_heal with a floor of 1: 3 - 5 gives -2 and is raised to 1,
// then 3 + 2 gives 5.
TEST_F(EffectFamilyTest, HealingHealsOnceAtLeastOne) {
    // The spy has to listen before the first apply, since a signal sent earlier would not be in
    // its list.
    test_support::SignalSpy heals(run().healing_effect);
    game::HealingEffect heal;
    heal.value = 3;
    run().effects.set("consumable_heal", -5);
    heal.apply(effect_context(run()));
    run().effects.set("consumable_heal", 2);
    heal.apply(effect_context(run()));
    heal.unapply(effect_context(run()));
    // Two emissions for two applies: the unapply must neither heal again nor send a negative
    // amount.
    EXPECT_EQ(heals.emissions(), (std::vector<int64_t>{1, 5}));
}

// Speed removal and the health cap are not sums: taking one effect off puts back what the
// effects still held wrote last, not a default that would stop them all.
TEST_F(EffectFamilyTest, SpeedRemovalAndHealthCapsStackAndUnstack) {
    // Each effect made here adds the same 10 to the removal per hit, so only the limit tells which
    // effect wrote last.
    auto speed = [](int64_t max_removed) {
        return make<game::RemoveSpeedEffect>(
            [=](auto& e) { e.value = 10, e.max_removed = max_removed; });
    };
    // The entry is a pair whose halves follow different rules: the first number is a sum, the
    // second is the limit written by the latest effect still held.
    auto pair = [&] { return run().effects.get("remove_speed"); };
    auto slow = speed(20), slower = speed(40);
    slow->apply(effect_context(run()));
    slower->apply(effect_context(run()));
    // The first number is 10 + 10. The limit is 40 because the second effect wrote last, not
    // because 40 is the larger.
    EXPECT_EQ(pair(), engine::Variant(engine::Array{20, 40}));
    slower->unapply(effect_context(run()));
    // The sum drops by 10 and the limit falls back to the 20 of the effect still held.
    EXPECT_EQ(pair(), engine::Variant(engine::Array{10, 20}));
    slower->apply(effect_context(run()));
    // Now the older effect goes first. Its undo takes 10 off the sum but must leave the limit of
    // 40, which a later effect wrote.
    slow->unapply(effect_context(run()));
    EXPECT_EQ(pair(), engine::Variant(engine::Array{10, 40}));
    slower->unapply(effect_context(run()));
    EXPECT_EQ(pair(), engine::Variant(engine::Array{0, 0}));

    auto fixed = make<game::HpCapEffect>([](auto& e) { e.value = 30; });
    auto current = make<game::HpCapEffect>([](auto& e) { e.set_cap_to_current_max_hp = true; });
    // This has to come before the second cap is applied, because that cap takes the maximum health
    // of the moment, here 35, as its value.
    run().effects.set("stat_max_hp", 35);
    fixed->apply(effect_context(run()));
    current->apply(effect_context(run()));
    // The last write wins over the lower one: 35 stands although the cap of 30 is also held.
    EXPECT_EQ(table("hp_cap"), 35);
    // Once applied, the effect shows the cap it took. With no cap in force the text test expects
    // the current maximum health instead.
    EXPECT_EQ(current->get_args(effect_context(text())), std::vector<std::string>{"35"});
    fixed->unapply(effect_context(run()));
    EXPECT_EQ(table("hp_cap"), 35);  // the other cap is still held
    // Applied again, the cap of 30 becomes the newest write, so taking it off must uncover the 35
    // below it and not NO_CAP.
    fixed->apply(effect_context(run()));
    fixed->unapply(effect_context(run()));
    EXPECT_EQ(table("hp_cap"), 35);
    current->unapply(effect_context(run()));
    // Only when the last cap held is gone does the table return to NO_CAP.
    EXPECT_EQ(table("hp_cap"), game::HpCapEffect::NO_CAP);
    fixed->apply(effect_context(run()));
    current->apply(effect_context(run()));
    current->unapply(effect_context(run()));
    // The opposite order of the earlier case: the cap taken from current health is the newer one,
    // and removing it brings back the fixed 30.
    EXPECT_EQ(table("hp_cap"), 30);

    // The records go with the table.
    run().reset();
    // The fixed cap is still applied at the time of the reset. If its record survived, it would
    // come back into force in the next run as soon as another cap was taken off.
    EXPECT_TRUE(run().effect_contributions.records.empty());
    EXPECT_EQ(table("hp_cap"), game::HpCapEffect::NO_CAP);
}

TEST_F(EffectFamilyTest, ReplacingEffectsGoOffInAnyOrder) {
    auto replace = [](int64_t value) {
        return make<game::ReplaceEffect>(
            [=](auto& e) { e.key = "max_weapon_tier", e.value = value; });
    };
    auto two = replace(2), three = replace(3);
    two->apply(effect_context(run()));
    EXPECT_EQ(table("max_weapon_tier"), 2);
    // On apply the effect keeps the value it found, here 99, in base_value.
    EXPECT_EQ(two->base_value, engine::Variant(99));
    two->unapply(effect_context(run()));
    EXPECT_EQ(table("max_weapon_tier"), 99);

    two->apply(effect_context(run()));
    three->apply(effect_context(run()));
    EXPECT_EQ(table("max_weapon_tier"), 3);
    // The older effect goes while a newer one is in force. Writing back the 99 it found would
    // cancel the tier of 3 that is still held.
    two->unapply(effect_context(run()));
    EXPECT_EQ(table("max_weapon_tier"), 3);
    three->unapply(effect_context(run()));
    // The second effect found 2 when it was applied, but the effect that wrote 2 is gone. Putting
    // back its own base_value would leave 2 in the table, so the undo must reach the value from
    // before both.
    EXPECT_EQ(table("max_weapon_tier"), 99);
}

// An equal effect that is not the instance applied (one rebuilt from its stored form) takes off
// the record of the one applied, found by that form.
TEST_F(EffectFamilyTest, AnEqualEffectFindsTheRecordByItsStoredForm) {
    auto cap = [](int64_t value) {
        return make<game::HpCapEffect>([=](auto& e) { e.value = value; });
    };
    auto low = cap(30), high = cap(40);
    auto tier = make<game::ReplaceEffect>([](auto& e) { e.key = "max_weapon_tier", e.value = 2; });
    low->apply(effect_context(run()));
    high->apply(effect_context(run()));
    tier->apply(effect_context(run()));

    // The rebuilt effect is another object, so a search by pointer alone would miss. The stored
    // form with value 30 matches only the first cap, and the newer 40 stays in force.
    registry().rebuild(low->serialize())->unapply(effect_context(run()));
    EXPECT_EQ(table("hp_cap"), 40);
    auto rebuilt_tier = registry().rebuild(tier->serialize());
    // Not what the applied one found.
    std::static_pointer_cast<game::ReplaceEffect>(rebuilt_tier)->base_value = 0;
    // The rebuilt effect now carries a base_value of 0. The 99 expected next can therefore only
    // come from what was noted when the original was applied.
    rebuilt_tier->unapply(effect_context(run()));
    EXPECT_EQ(table("max_weapon_tier"), 99);
    // The record left is that of the cap of 40; the other two went with their effects.
    EXPECT_EQ(run().effect_contributions.records.size(), 1u);
}

// The snapshot holds the table but not the records: a run laid back from it records the effects
// it holds again, so that taking one off still leaves the others in force.
TEST_F(EffectFamilyTest, ARunLaidBackFromItsSnapshotStillStacks) {
    auto speed = [](int64_t max_removed) {
        return make<game::RemoveSpeedEffect>(
            [=](auto& e) { e.value = 10, e.max_removed = max_removed; });
    };
    // The four items pair up on two keys: slow and slower share remove_speed, capped and frozen
    // share hp_cap. Taking one item of a pair off shows whether its partner was recorded again.
    auto slow = test_support::make_item("slow", {speed(20)});
    auto slower = test_support::make_item("slower", {speed(40)});
    auto dodge_cap = make<game::ReplaceEffect>([](auto& e) { e.key = "dodge_cap", e.value = 70; });
    auto capped = test_support::make_item(
        "capped", {make<game::HpCapEffect>([](auto& e) { e.value = 30; }), dodge_cap});
    auto frozen = test_support::make_item(
        "frozen", {make<game::HpCapEffect>([](auto& e) { e.set_cap_to_current_max_hp = true; })});
    // The order matters: frozen comes after capped, so its cap from the current maximum health of
    // 10 overwrites the 30.
    for (const auto& item : {slow, slower, capped, frozen}) run().add_item(item);
    EXPECT_EQ(table("hp_cap"), 10);
    // Taken while all four items are held, so its table has a removal of 20 with a limit of 40 and
    // a health cap of 10.
    const engine::Dictionary state = run().get_state();

    // As in a new session: the run starts afresh, then the snapshot is laid back.
    auto resume = [&](engine::Dictionary snapshot) {
        // Clears the table and the records of the first session. Otherwise the old records would
        // answer the removals below and hide a resume that recorded nothing.
        run().reset();
        // The effect object outlives the reset and would still hold the 60 it found earlier.
        // Cleared, it cannot supply the 60 expected at the end by itself.
        dodge_cap->base_value = 0;  // as the content loads in a new session
        run().resume_from_state(snapshot);
    };
    resume(state);
    run().remove_item(slower);
    // From 20 and 40 the sum loses 10 and the limit returns to the 20 of the item still held.
    EXPECT_EQ(run().effects.get("remove_speed"), engine::Variant(engine::Array{10, 20}));
    run().remove_item(frozen);
    // The 30 was never the value in the saved table, which had 10. It has to come from the effect
    // of the capped item, recorded again on resume.
    EXPECT_EQ(table("hp_cap"), 30);
    run().remove_item(capped);
    EXPECT_EQ(table("hp_cap"), game::HpCapEffect::NO_CAP);
    // 60 is the dodge cap from before the item raised it to 70.
    EXPECT_EQ(table("dodge_cap"), 60);

    // The order they were applied in is lost: the one whose write the table holds stays in force.
    engine::Dictionary reordered = state;
    // The items still list slow before slower, but a limit of 20 says that slow wrote last.
    // Resuming must go by the value in the table and not by the order of the items.
    reordered["effects"].as_dict().set("remove_speed", engine::Array{20, 20});
    resume(reordered);
    run().remove_item(slower);
    EXPECT_EQ(run().effects.get("remove_speed"), engine::Variant(engine::Array{10, 20}));
    resume(reordered);
    // Slow holds the limit in force, so removing it must uncover the 40 of slower, while the case
    // before leaves the 20 untouched.
    run().remove_item(slow);
    EXPECT_EQ(run().effects.get("remove_speed"), engine::Variant(engine::Array{10, 40}));
}

TEST_F(EffectFamilyTest, TextArguments) {
    auto all = samples();
    // Gold, luck, engineering, explosion damage and temporary armor feed the numbers expected
    // below; changing one of them changes several rows.
    run().gold = 25;
    run().effects.set("stat_luck", 20);
    run().effects.set("stat_engineering", 5);
    run().effects.set("explosion_damage", 50);
    get<game::TempStats>().add_stat("stat_armor", 2);
    // The arguments stand in the order of the text's placeholders: the first fills {0}, the second
    // {1}.
    struct Case {
        std::shared_ptr<Effect> effect;
        std::vector<std::string> args;
    };
    const std::string engineering = icon("stat_engineering");
    // Rows take their numbers from the run when get_args is called, not when the row is built. The
    // tier rows count from 0, so 0, 1 and 3 give tiers I, II and IV, and the out-of-range 7 falls
    // back to tier I.
    const Case cases[] = {
        {all["StatGainsModificationEffect"], {"Armor", "20"}},
        {all["GainStatForEveryStatEffect"], {"1", "Armor", "10", text().tr("MATERIALS"), "2"}},
        // Own armor 5 and temporary armor 2, per 2: 3.5, rounded down.
        {make<game::GainStatForEveryStatEffect>([](auto& e) {
             e.key = "stat_max_hp", e.value = 1, e.stat_scaled = "stat_armor", e.nb_stat_scaled = 2;
         }),
         {"1", "Max HP", "2", "Armor", "3"}},
        {make<game::GainStatForEveryStatEffect>([](auto& e) {
             // 25 gold holds two whole steps of 10, and 2 times -1 gives -2. The steps are rounded
             // down before the value is applied; rounding -2.5 down afterwards would give -3.
             e.key = "stat_armor", e.value = -1, e.stat_scaled = "materials", e.nb_stat_scaled = 10;
         }),
         {"-1", "Armor", "10", text().tr("MATERIALS"), "-2"}},
        // A step of 0 divides nothing.
        {make<game::GainStatForEveryStatEffect>([](auto& e) { e.key = "stat_armor", e.value = 1; }),
         {"1", "Armor", "0", "", "0"}},
        {make<game::TierEffect>([](auto& e) { e.value = 0; }), {text().tr("TIER_I")}},
        {make<game::TierEffect>([](auto& e) { e.value = 1; }), {text().tr("TIER_II")}},
        {make<game::TierEffect>([](auto& e) { e.value = 3; }), {text().tr("TIER_IV")}},
        {make<game::TierEffect>([](auto& e) { e.value = 7; }), {text().tr("TIER_I")}},
        {all["ReplaceEffect"], {"2"}},
        {all["HpCapEffect"], {"10"}},  // no cap: the current maximum health
        {all["PacifistEffect"], {"0.5"}},
        {all["ClassBonusEffect"], {"5", "Damage", "Gun"}},
        {std::make_shared<game::ClassDamageEffect>(), {"0", "Damage", "None"}},
        {all["DealDamageWhenDeathEffect"], {"5", "10", icon("stat_luck")}},
        {all["RemoveSpeedEffect"], {"10", "30"}},
        {all["StartingItemEffect"], {"2", text().tr(some_item()->name)}},
        {all["ConvertStatEffect"], {"10", text().tr("MATERIALS"), "Max HP", "5", "1"}},
        {all["BurnChanceEffect"], {"25", "2", "3", icon("stat_elemental_damage")}},
        {all["ProjectileEffect"], {"2", "3", "1", icon("stat_ranged_damage")}},
        {all["AlienEyesEffect"], {"4", "5", "1", icon("stat_elemental_damage"), "3"}},
        // Structures: engineering 5 on top, no percent damage.
        {all["StructureEffect"], {"3", "10", "15", engineering}},
        {all["TurretEffect"], {"15", engineering, "2", "1"}},
        // Burning 3 plus half the engineering: 5.5 rounds to 6.
        {all["TurretFlameEffect"], {"6", "4", engineering}},
        // An exploding attack: the explosion damage counts.
        {all["ItemExplodingEffect"], {"25", "15", icon("stat_ranged_damage")}},
        {all["WeaponBonusEffect"], {"3", "Damage", text().tr("WEAPON_NAILER")}},
        {all["WeaponGainEffect"], {"2", "Melee Damage", "Melee"}},
    };
    // Set after the rows are built and still in time, since the arguments are worked out in the
    // loop below. Together with the temporary 2 it makes the armor of 7 used by the Max HP row.
    run().effects.set("stat_armor", 5);
    for (const Case& c : cases) {
        EXPECT_EQ(c.effect->get_args(effect_context(text())), c.args) << c.effect->get_id();
    }
    // The percent damage scales the luck damage; the text follows the run.
    run().effects.set("stat_percent_damage", -50);
    // Half of luck 20 is 10, and -50 percent damage halves that to 5. Index 1 is the damage; the
    // chance at index 0 is not looked at.
    EXPECT_EQ(all["DealDamageWhenDeathEffect"]->get_args(effect_context(text()))[1], "5");
    // A speed-removal text: both arguments are percentages.
    eng().translation().add("en", "EFFECT_REMOVE_SPEED", "Hits slow by {0}, up to {1}");
    // The key is in lower case while the translation is stored in upper case, so this also covers
    // the change of case in the lookup.
    all["RemoveSpeedEffect"]->text_key = "effect_remove_speed";
    // The arguments are the bare "10" and "30"; the percent signs are added while the text is
    // built. The false turns colours off, which would otherwise wrap the numbers in tags.
    EXPECT_EQ(all["RemoveSpeedEffect"]->get_text(effect_context(text()), false),
              "Hits slow by 10%, up to 30%");
}

TEST_F(EffectFamilyTest, StoredFormsComeBackWithTheirClass) {
    for (const auto& [type, effect] : one_of_each()) {
        const engine::Dictionary saved = effect->serialize();
        auto copy = effect->duplicate();
        ASSERT_NE(copy, effect);
        // typeid on the dereferenced pointers gives the class of the object itself, so a class
        // whose duplicate falls back to that of its parent fails here.
        EXPECT_EQ(typeid(*copy), typeid(*effect)) << type;
        EXPECT_EQ(copy->serialize(), saved) << type;
        // Through the save file's text, where every number comes back as a real.
        engine::Variant parsed;
        // An assertion and not an expectation, because the lines after it need the parsed value.
        ASSERT_EQ(engine::json::parse(engine::json::stringify(saved), parsed), engine::Error::OK);
        auto back = registry().rebuild(parsed.as_dict());
        ASSERT_TRUE(back) << type;
        // Compares ids and not classes, as the id is what the stored form carries and several
        // classes may share one.
        EXPECT_EQ(back->get_id(), effect->get_id()) << type;
        EXPECT_EQ(back->serialize(), saved) << type;
    }
    auto all = samples();
    // Classes that share their parent's id come back as the parent.
    EXPECT_EQ(typeid(*registry().rebuild(all["AlienEyesEffect"]->serialize())),
              typeid(game::ProjectileEffect));
    EXPECT_EQ(typeid(*registry().rebuild(all["TierEffect"]->serialize())),
              typeid(game::ReplaceEffect));
    EXPECT_EQ(typeid(*registry().rebuild(all["DealDamageWhenPickupGoldEffect2"]->serialize())),
              typeid(game::DealDamageWhenPickupGoldEffect));

    // The class effects keep only the six keys of the base.
    for (const char* type : {"ClassBonusEffect", "ClassDamageEffect"}) {
        const engine::Dictionary saved = all[type]->serialize();
        // Neither the weapon class nor the stat is among the keys, so both come back as the
        // defaults checked below. The order of the keys is compared as well.
        EXPECT_EQ(saved.keys(), (std::vector<std::string>{"effect_id", "key", "text_key", "value",
                                                          "effect_sign", "replace_file"}));
        auto back = std::dynamic_pointer_cast<game::WeaponClassEffect>(registry().rebuild(saved));
        ASSERT_TRUE(back);
        // No class is set, which is not the same as class 0, a real class. The text test shows the
        // unset one as "None".
        EXPECT_FALSE(back->weapon_class.has_value());
        EXPECT_EQ(back->stat_name, "damage");
    }
    // Keys written only when set.
    for (const auto& bare : std::vector<std::shared_ptr<Effect>>{
             std::make_shared<game::BurnChanceEffect>(), std::make_shared<game::ProjectileEffect>(),
             std::make_shared<game::ItemExplodingEffect>(),
             std::make_shared<game::StartingItemEffect>()}) {
        // These effects have no burning data, stats or item. The key must be left out altogether,
        // and rebuilding must accept that it is missing.
        const engine::Dictionary saved = bare->serialize();
        for (const char* key : {"burning_data", "weapon_stats", "stats", "item"}) {
            EXPECT_FALSE(saved.has(key)) << bare->get_id() << " " << key;
        }
        EXPECT_EQ(registry().rebuild(saved)->serialize(), saved) << bare->get_id();
    }
}

TEST_F(EffectFamilyTest, RebuiltRecordsAreTheirOwn) {
    auto all = samples();
    // A structure's numbers and effects come back as records of their own; an effect whose id
    // no class answers is dropped.
    engine::Dictionary saved = all["TurretFlameEffect"]->serialize();
    // The unknown effect goes behind the burning one. Rebuilding must drop just this entry and
    // keep the rest, which the size of 1 and the cast of the first effect check.
    saved["effects"].as_array().push_back(engine::Dictionary{{"effect_id", "no_such_effect"}});
    auto flame = std::dynamic_pointer_cast<game::TurretFlameEffect>(registry().rebuild(saved));
    ASSERT_TRUE(flame && flame->stats);
    // A shared pointer here would let a change to the rebuilt turret's stats reach the effect it
    // was stored from.
    EXPECT_NE(flame->stats,
              std::static_pointer_cast<game::StructureEffect>(all["TurretFlameEffect"])->stats);
    EXPECT_EQ(flame->stats->damage, 10);
    ASSERT_EQ(flame->effects.size(), 1u);
    // The turret's burning has to be its first effect; content that breaks this rule is told in
    // the log when read.
    auto fire = std::dynamic_pointer_cast<game::BurningEffect>(flame->effects.front());
    ASSERT_TRUE(fire && fire->burning_data);
    EXPECT_DOUBLE_EQ(fire->burning_data->damage, 3);
    EXPECT_DOUBLE_EQ(flame->shooting_animation_speed, 1.5);
    EXPECT_EQ(flame->scene, game::FLAME_TURRET_SCENE);

    // A starting item is found by its id among the items, then among the weapons.
    auto weapon = get<game::ItemService>().weapons.front();
    // Items and weapons have different types, so the list is spelled out with their common base;
    // the two pointers would not deduce to one type by themselves.
    for (const std::shared_ptr<game::ItemParentData>& entry :
         std::vector<std::shared_ptr<game::ItemParentData>>{some_item(), weapon}) {
        auto effect = make<game::StartingItemEffect>(
            [&](auto& e) { e.key = "starting_item", e.value = 1, e.item = entry; });
        auto back = std::static_pointer_cast<game::StartingItemEffect>(
            registry().rebuild(effect->serialize()));
        // The stored form carries an id and no pointer, so the item is looked up through the
        // context. The result must be the very object the service holds.
        EXPECT_EQ(back->find_item(effect_context(run())), entry);
        back->apply(effect_context(run()));
        EXPECT_EQ(run().effects.get("starting_item").as_array().back(), engine::Variant(entry));
        // Takes the entry out again before the next round, so that the list is empty after the
        // loop for the weapon as well as for the item.
        back->unapply(effect_context(run()));
    }
    EXPECT_TRUE(run().effects.get("starting_item").as_array().empty());
}

TEST_F(EffectFamilyTest, ContentFilesNameEveryClassAndItsFields) {
    auto build = [&](engine::Dictionary d) { return eng().resources().build(d, "test"); };
    auto bonus = std::dynamic_pointer_cast<game::ClassBonusEffect>(
        build({{"type", "ClassBonusEffect"}, {"weapon_class", 12}, {"percent", true}}));
    // Content gives the class as its number: 12 reads as BLADE.
    EXPECT_EQ(bonus->weapon_class, game::WeaponClass::BLADE);
    EXPECT_TRUE(bonus->percent);
    auto unnamed = std::dynamic_pointer_cast<game::ClassBonusEffect>(
        build({{"type", "ClassBonusEffect"}, {"weapon_class", "BLADE"}}));
    EXPECT_FALSE(unnamed->weapon_class);  // a class is named by its number only
    // A field of an abstract base left out takes the base's default too.
    auto luck = std::dynamic_pointer_cast<game::DealDamageWhenDeathEffect>(
        build({{"type", "DealDamageWhenDeathEffect"}}));
    // Chance belongs to the abstract base of the damage effects, and 3 is its default when the
    // content does not name it.
    EXPECT_EQ(luck->chance, 3);
    // Stats and effects are given in place, each a dictionary with its own "type", and are built
    // along with the turret around them.
    auto turret = std::dynamic_pointer_cast<game::TurretEffect>(
        build({{"type", "TurretEffect"},
               {"scene", std::string(game::TURRET_SCENE)},
               {"stats", engine::Dictionary{{"type", "RangedWeaponStats"}, {"damage", 7}}},
               {"effects", engine::Array{engine::Dictionary{{"type", "ExplodingEffect"}}}}}));
    ASSERT_TRUE(turret && turret->stats);
    EXPECT_EQ(turret->stats->damage, 7);
    EXPECT_EQ(turret->effects.size(), 1u);
    auto item = std::dynamic_pointer_cast<game::StartingItemEffect>(
        build({{"type", "StartingItemEffect"}, {"item", some_item()->resource_path()}}));
    // An item is given by its resource path and must resolve to the object the service already
    // has, not to a second one loaded from the same path.
    EXPECT_EQ(item->item, some_item());

    // Goes through the registry itself, so a newly registered class is checked without being
    // listed here: its content name must build an effect with the registered id.
    for (const game::EffectClass& c : registry().classes()) {
        auto built =
            std::dynamic_pointer_cast<Effect>(build({{"type", c.json_type}, {"value", 2}}));
        ASSERT_TRUE(built) << c.json_type;
        EXPECT_EQ(built->get_id(), c.id);
        EXPECT_EQ(built->value, 2);
    }

    // Content faults are told at reading, one line each.
    struct Fault {
        engine::Dictionary content;
        const char* line;
    };
    // Each row lacks one required thing. The flame turret is given its scene and stats so that the
    // missing burning effect is the fault under test and not the one in the last row.
    const Fault faults[] = {
        {{{"type", "ConvertStatEffect"}}, "chunk (value) must be above 0"},
        {{{"type", "GainStatForEveryStatEffect"}}, "step (nb_stat_scaled) must be above 0"},
        {{{"type", "TurretFlameEffect"},
          {"scene", std::string(game::FLAME_TURRET_SCENE)},
          {"stats", engine::Dictionary{{"type", "RangedWeaponStats"}}}},
         "first effect must be a burning effect"},
        {{{"type", "StructureEffect"}}, "needs its scene and stats"},
    };
    for (const Fault& f : faults) {
        // Without this, a line logged for an earlier row could satisfy the check of a later one.
        eng().log().clear_lines();
        // A fault is told but does not stop the build: the effect still comes back.
        EXPECT_TRUE(build(f.content)) << f.line;
        EXPECT_TRUE(eng().log().captured(f.line)) << f.line;
    }
}

TEST_F(EffectFamilyTest, StructureScenesTakeTheirEffectsData) {
    auto all = samples();
    for (const char* type : {"StructureEffect", "TurretEffect", "TurretFlameEffect"}) {
        const auto& effect = static_cast<const game::StructureEffect&>(*all[type]);
        // The node owns the instance, and the structure pointer below is only a view of it, valid
        // until the end of this round.
        auto node = eng().scenes().instance(effect.scene);
        auto* structure = dynamic_cast<game::Structure*>(node.get());
        ASSERT_TRUE(structure) << type;
        structure->set_data(effect);
        // After set_data the structure works with the stats and effects of the effect it was
        // given.
        EXPECT_EQ(structure->base_stats, effect.stats);
        EXPECT_EQ(structure->effects, effect.effects);
    }
    auto node = eng().scenes().instance(game::WANDERING_BOT_SCENE);
    auto* bot = dynamic_cast<game::Turret*>(node.get());
    ASSERT_TRUE(bot);
    // This scene's node is a Turret and so takes a TurretEffect, though it is not the scene that
    // effect names.
    bot->set_data(static_cast<const game::TurretEffect&>(*all["TurretEffect"]));
    EXPECT_DOUBLE_EQ(bot->_shooting_speed, 1.5);
}

}  // namespace
