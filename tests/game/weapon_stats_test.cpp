// Weapon numbers: copies, fields by name, the timing of one attack, the description texts and the
// stored form.
#include <gtest/gtest.h>

#include "game/singletons/effect_context_source.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_service.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/weapons/weapon_stats/shooting_data.h"
#include "support/game_fixture.h"

namespace {

using game::MeleeWeaponStats;
using game::RangedWeaponStats;
using game::WeaponStats;

// Fixture for the weapon tests. A description is built from two records: the effective numbers
// that weapons() derives from a base record, and the base itself, which supplies the values to
// compare and colour against. The tests therefore set the run's effects first, call
// init_melee_stats or init_ranged_stats next and ask for the text last.
class WeaponStatsTest : public test_support::GameTest {
protected:
    const game::Text& text() { return get<game::Text>(); }
    game::WeaponService& weapons() { return get<game::WeaponService>(); }
};

// Opens the colour of a line's label. The expected strings close it themselves with [/color] right
// after the label word, so LABEL on its own is an unclosed tag.
const std::string LABEL = "[color=#ffeae2b0]";
const std::string MELEE_ICON =
    "[img=40x40]res://items/stats/icons/stat_melee_damage_small.svg[/img]";
const std::string RANGED_ICON =
    "[img=40x40]res://items/stats/icons/stat_ranged_damage_small.svg[/img]";

// Plain substring search. The expected parts carry their colour tags with them, so a match pins
// down the colour as well as the number.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Copies are compared through the stored form first, which covers the stored fields in one check.
// Fields that are not stored, such as burning_data and attack_speed_mod, need checks of their own.
TEST_F(WeaponStatsTest, ACopyHoldsTheAuthoredFieldsOnly) {
    RangedWeaponStats base;
    base.damage = 7;
    base.scaling_stats = {{"stat_ranged_damage", 0.5}};
    base.shooting_sounds = {"res://a.wav"};
    base.piercing = 2;
    base.projectile_scene = "projectiles/x";
    base.custom_on_cooldown_sprite = "res://cd.svg";
    // Given a chance of 0.5 so that the 0.0 expected on the copy shows a fresh record and not a
    // shared or cloned one.
    base.burning_data = std::make_shared<game::BurningData>(0.5, 2, 3);
    base.attack_speed_mod = 30;
    // The cast checks that duplicate() keeps the concrete class; a copy cut down to the common
    // base would give null here.
    auto copy = std::dynamic_pointer_cast<RangedWeaponStats>(base.duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->serialize(), base.serialize());
    EXPECT_EQ(copy->projectile_scene, "projectiles/x");
    EXPECT_NE(copy->burning_data, base.burning_data);  // the plain fields start again
    EXPECT_DOUBLE_EQ(copy->burning_data->chance, 0.0);
    EXPECT_DOUBLE_EQ(copy->attack_speed_mod, 0.0);
    // Growing the copy's list must leave the base at its single entry, so a weapon changed during
    // a run cannot alter the record it came from.
    copy->scaling_stats.emplace_back("stat_luck", 1.0);  // lists are the copy's own
    EXPECT_EQ(base.scaling_stats.size(), 1u);

    MeleeWeaponStats melee;
    melee.attack_type = game::MeleeAttackType::SWEEP;
    melee.deal_dmg_on_return = true;
    auto melee_copy = std::dynamic_pointer_cast<MeleeWeaponStats>(melee.duplicate());
    ASSERT_TRUE(melee_copy);
    EXPECT_EQ(melee_copy->attack_type, game::MeleeAttackType::SWEEP);
    EXPECT_TRUE(melee_copy->deal_dmg_on_return);
}

// set_number answers whether the name is a number field of that class: a list such as
// scaling_stats is refused, and a melee record does not know "piercing".
TEST_F(WeaponStatsTest, NumberFieldsByName) {
    RangedWeaponStats s;
    EXPECT_TRUE(s.set_number("cooldown", 12.9));
    EXPECT_EQ(s.cooldown, 12);  // whole fields are cut
    EXPECT_TRUE(s.set_number("crit_chance", 0.25));
    EXPECT_DOUBLE_EQ(s.crit_chance, 0.25);
    // Cutting goes toward zero: -1.5 becomes -1, where rounding down would give -2.
    EXPECT_TRUE(s.set_number("bounce", -1.5));
    EXPECT_EQ(s.bounce, -1);
    EXPECT_EQ(s.get_number("projectile_speed"), 3000.0);
    EXPECT_FALSE(s.set_number("scaling_stats", 1));
    EXPECT_FALSE(MeleeWeaponStats().get_number("piercing"));
    EXPECT_EQ(MeleeWeaponStats().get_number("max_range"), 150.0);
}

// The strike is a fixed part plus 0.15 s per range factor, and the range factor is the range over
// a divisor that grows with attack speed. At rest that is 150 / 70 = 2.142857, so 0.2 + 2.142857 *
// 0.15 = 0.5214 s.
TEST_F(WeaponStatsTest, TimingOfOneAttack) {
    const MeleeWeaponStats melee;  // range 150, recoil 0.1 s
    const game::MeleeShootingData rest(melee, 0.0);
    EXPECT_NEAR(rest.range_factor, 2.142857, 1e-6);
    EXPECT_NEAR(rest.get_atk_duration(), 0.5214, 1e-4);
    EXPECT_DOUBLE_EQ(rest.back_duration, 0.2);
    // The total agrees with the recoil, half the strike and the way back: 0.1 + 0.2607 + 0.2 =
    // 0.5607.
    EXPECT_NEAR(rest.get_shooting_total_duration(), 0.5607, 1e-4);

    // Double speed: the fixed part falls to 0.1 s and the factor to 1.607, so the strike takes 0.1
    // + 1.607 * 0.15 = 0.3411 s.
    const game::MeleeShootingData fast(melee, 1.0);  // divisor 93.33
    EXPECT_NEAR(fast.range_factor, 150.0 / 93.3333333, 1e-6);
    EXPECT_NEAR(fast.get_atk_duration(), 0.3411, 1e-4);
    EXPECT_DOUBLE_EQ(fast.back_duration, 0.05);
    EXPECT_NEAR(game::MeleeShootingData(melee, 2.142857).range_factor, 1.25,
                1e-6);  // divisor 120 from here
    // Going from 2.14 to 5.0 changes nothing, which shows that the divisor has a ceiling: 150 /
    // 120 = 1.25 in both cases.
    EXPECT_NEAR(game::MeleeShootingData(melee, 5.0).range_factor, 1.25, 1e-6);
    const game::MeleeShootingData slow(melee, -0.5);  // divisor stays 70, the strike is longer
    EXPECT_NEAR(slow.range_factor, 2.142857, 1e-6);
    // Below zero speed the fixed part grows from 0.2 to 0.25 s while the range factor and the way
    // back keep their values at rest.
    EXPECT_NEAR(slow.get_atk_duration(), 0.25 + 2.142857 * 0.15, 1e-6);
    EXPECT_DOUBLE_EQ(slow.back_duration, 0.2);

    game::MeleeShootingData sweep(melee, 0.0);
    // Replaces the weapon's range by the given distance: 70 / 70 is a factor of 1, so 0.2 + 0.15 =
    // 0.35 s. The object is not const because the call changes its timing.
    sweep.update_atk_duration(70.0);
    EXPECT_NEAR(sweep.get_atk_duration(), 0.35, 1e-12);

    // A ranged attack has no strike that depends on distance, so its attack time and total time
    // are the same 0.2 s.
    const game::RangedShootingData ranged(RangedWeaponStats(), 0.0);
    EXPECT_DOUBLE_EQ(ranged.get_atk_duration(), 0.2);
    EXPECT_DOUBLE_EQ(ranged.get_shooting_total_duration(), 0.2);

    MeleeWeaponStats quick;
    quick.attack_speed_mod = 50;
    run().effects.set("stat_attack_speed", 50);
    // The weapon's own 50 and the stat's 50 add up to 100 percent, which is 1.0 as a factor. With
    // the last argument false neither of them counts.
    EXPECT_DOUBLE_EQ(game::ShootingData::attack_speed(quick, &get<game::Utils>()), 1.0);
    EXPECT_DOUBLE_EQ(game::ShootingData::attack_speed(quick, &get<game::Utils>(), false), 0.0);
}

// Compares the whole text, so the order of the lines, the line breaks and the closing tags are
// fixed too. The numbers are white because no effect moves them from the base. The 1.56s fits one
// second of cooldown plus the 0.56 s that the timing test finds for a default melee attack.
TEST_F(WeaponStatsTest, DescribesDefaultMeleeNumbers) {
    const MeleeWeaponStats base;
    const auto effective = weapons().init_melee_stats(&base);
    EXPECT_EQ(effective->get_text(effect_context(text()), base),
              LABEL + "Damage[/color]: [color=white]1[/color] " + MELEE_ICON + "\n" + LABEL +
                  "Critical[/color]: [color=white]x1.3[/color] ([color=white]3[/color]% chance)\n" +
                  LABEL + "Cooldown[/color]: [color=white]1.56s[/color]\n" + LABEL +
                  "Range[/color]: [color=white]150[/color] (Melee)");
}

TEST_F(WeaponStatsTest, DescriptionLines) {
    const RangedWeaponStats base;
    const auto plain = weapons().init_ranged_stats(&base);
    const std::string text_of_plain = plain->get_text(effect_context(text()), base);
    // One second of cooldown plus the 0.2 s that a default ranged attack takes.
    EXPECT_TRUE(has(text_of_plain, "Cooldown[/color]: [color=white]1.2s[/color]"));
    EXPECT_TRUE(has(text_of_plain,
                    "Damage[/color]: [color=white]1[/color] " + MELEE_ICON));  // the default pair
    // The closing tag in the search string matters: the critical line holds "x1.3", but behind an
    // opening tag, so a bare "x1" would match there.
    EXPECT_FALSE(has(text_of_plain, "[/color]x1"));  // one projectile: no count
    EXPECT_FALSE(has(text_of_plain, "Bounce"));
    EXPECT_FALSE(has(text_of_plain, "Pierce"));
    EXPECT_FALSE(has(text_of_plain, "Knockback"));
    EXPECT_FALSE(has(text_of_plain, "Life Steal"));
    EXPECT_TRUE(has(text_of_plain, "(Ranged)"));

    // Stats change the effective numbers: better shows green, worse red, the base range in grey.
    RangedWeaponStats rich;
    // Three projectiles bring out the count behind the damage, "6[/color]x3", which the default
    // weapon leaves away.
    rich.nb_projectiles = 3;
    rich.bounce = 1;
    rich.piercing = 2;
    rich.knockback = 4;
    rich.lifesteal = 0.05;
    rich.scaling_stats = {{"stat_ranged_damage", 1.0}};
    // With a scaling of 1.0 the 5 points count in full: 1 + 5 = 6 damage, green because it is
    // above the base.
    run().effects.set("stat_ranged_damage", 5);
    run().effects.set("stat_range", -50);
    run().effects.set("stat_crit_chance", 200);
    // Half again as fast: 60 frames become 40, or 0.667 s, and the recoil's 0.2 s becomes 0.133 s,
    // together the 0.8s of the text.
    run().effects.set("stat_attack_speed", 50);
    // Takes 20 points off the damage lost at each pierce, 50 to 30. A smaller loss is better, so
    // it shows green, while the loss at each bounce stays at a white 50.
    run().effects.set("piercing_damage", 20);
    const auto effective = weapons().init_ranged_stats(&rich);
    const std::string t = effective->get_text(effect_context(text()), rich);
    EXPECT_TRUE(has(t, "[color=#00ff00]6[/color]x3 " + RANGED_ICON)) << t;
    EXPECT_TRUE(has(t, "([color=#00ff00]100[/color]% chance)")) << t;  // capped at 100
    EXPECT_TRUE(has(t, "Cooldown[/color]: [color=#00ff00]0.8s[/color]"))
        << t;  // 40 frames and a shorter recoil
    EXPECT_TRUE(has(t, "Knockback[/color]: [color=white]4[/color]")) << t;
    EXPECT_TRUE(
        has(t, "Range[/color]: [color=red]100[/color] [color=#999999]| 150[/color] (Ranged)"))
        << t;
    EXPECT_TRUE(
        has(t, "Bounce[/color]: [color=white]1[/color] (-[color=white]50[/color]% damage each)"))
        << t;
    EXPECT_TRUE(
        has(t, "Pierce[/color]: [color=white]2[/color] (-[color=#00ff00]30[/color]% damage each)"))
        << t;
    EXPECT_TRUE(has(t, "Life Steal[/color]: [color=white]5%[/color]")) << t;

    // Parts left out: a description without the damage line starts with a line break.
    const std::string card =
        effective->get_text(effect_context(text()), rich, {"damage", "critical"});
    // rfind with position 0 can match at the very start alone, so this is a test for the beginning
    // of the text. It also shows that "critical" left no empty line behind it.
    EXPECT_EQ(card.rfind("\n" + LABEL + "Cooldown", 0), 0u) << card;
    EXPECT_FALSE(has(card, "Critical"));

    // The two melee flags have lines of their own.
    MeleeWeaponStats saw;
    saw.deal_dmg_on_return = true;
    saw.alternate_attack_type = true;
    const std::string melee_text =
        weapons().init_melee_stats(&saw)->get_text(effect_context(text()), saw);
    EXPECT_TRUE(has(melee_text, "\nAlso hits on the way back\nAlternates stabs and swings"))
        << melee_text;
}

// The base record is passed as its own comparison here, so the green can come only from the stat,
// which is read while the text is made: 1.3 * 1.5 = 1.95.
TEST_F(WeaponStatsTest, CriticalMultiplierWithTheCritDamageStat) {
    const MeleeWeaponStats base;
    EXPECT_EQ(base.get_crit_damage_text(effect_context(text()), base), "[color=white]x1.3[/color]");
    run().effects.set("stat_crit_damage", 50);
    EXPECT_EQ(base.get_crit_damage_text(effect_context(text()), base),
              "[color=#00ff00]x1.95[/color]");
    // The first argument is the value shown and the second the one it is measured against: 1 is
    // below 2, hence red.
    EXPECT_EQ(WeaponStats::get_col_a(1, 2), "[color=red]");
}

// Each record is stored, read into a new object of the same class and stored again. Both stored
// forms must match, so a field that is written but not read back shows up wherever its value
// differs from the default.
TEST_F(WeaponStatsTest, StoredFormRoundTripsEveryClass) {
    MeleeWeaponStats melee;
    melee.cooldown = 33;
    melee.damage = 8;
    melee.accuracy = 0.75;
    melee.crit_chance = 0.2;
    melee.crit_damage = 2.25;
    melee.min_range = 10;
    melee.max_range = 180;
    melee.knockback = 12;
    melee.effect_scale = 0.6;
    melee.scaling_stats = {{"stat_melee_damage", 0.5}, {"stat_engineering", 0.25}};
    melee.lifesteal = 0.1;
    melee.shooting_sounds = {"res://sounds/weapons/swing.wav"};
    melee.sound_db_mod = -3;
    melee.is_healing = true;
    melee.custom_on_cooldown_sprite = "res://cd.svg";
    melee.recoil = 30;
    melee.recoil_duration = 0.15;
    melee.deal_dmg_on_return = true;
    melee.attack_type = game::MeleeAttackType::SWEEP;
    melee.alternate_attack_type = true;
    // Neither this nor burning_data belongs to the stored form. Both are set so that the checks
    // for their missing keys mean something.
    melee.attack_speed_mod = 40;
    melee.burning_data = std::make_shared<game::BurningData>(1.0, 1, 1);

    RangedWeaponStats ranged;
    ranged.cooldown = 21;
    ranged.nb_projectiles = 4;
    ranged.projectile_spread = 0.3;
    ranged.piercing = 2;
    ranged.piercing_dmg_reduction = 0.25;
    ranged.bounce = 1;
    ranged.bounce_dmg_reduction = 0.4;
    ranged.projectile_speed = 2400;
    ranged.increase_projectile_speed_with_range = true;
    ranged.projectile_scene = "projectiles/bullet/bullet_projectile";

    const WeaponStats* records[] = {&melee, &ranged};
    for (const WeaponStats* original : records) {
        const engine::Dictionary saved = original->serialize();
        EXPECT_FALSE(saved.has("burning_data"));
        EXPECT_FALSE(saved.has("attack_speed_mod"));
        std::shared_ptr<WeaponStats> back;
        // The target object is made by hand in the class of the original, since
        // deserialize_and_merge fills an existing object and cannot choose its class.
        if (dynamic_cast<const MeleeWeaponStats*>(original)) {
            back = std::make_shared<MeleeWeaponStats>();
        } else {
            back = std::make_shared<RangedWeaponStats>();
        }
        back->deserialize_and_merge(saved);
        EXPECT_EQ(back->serialize(), saved);
    }
    // The enum is stored as a plain number, so reordering MeleeAttackType would change the meaning
    // of data already saved.
    EXPECT_EQ(melee.serialize().get("attack_type"), 1);

    // Stored numbers arrive as reals; whole fields take their whole part. Keys written only
    // when set leave their fields empty when absent.
    engine::Dictionary saved = ranged.serialize();
    saved.set("cooldown", 12.0);
    // Cut and not rounded: 3.7 gives 3.
    saved.set("piercing", 3.7);
    saved.erase("projectile_scene");
    // Null and empty entries are dropped while reading, so one path is left of the three entries.
    saved.set("shooting_sounds", engine::Array{"res://a.wav", nullptr, ""});
    RangedWeaponStats fresh;
    fresh.deserialize_and_merge(saved);
    EXPECT_EQ(fresh.cooldown, 12);
    EXPECT_EQ(fresh.piercing, 3);
    EXPECT_EQ(fresh.projectile_scene, "");
    EXPECT_EQ(fresh.custom_on_cooldown_sprite, "");
    EXPECT_EQ(fresh.shooting_sounds, std::vector<std::string>{"res://a.wav"});
}

}  // namespace
