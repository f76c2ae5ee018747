// The weapons the game ships with: every tier yields its numbers and its description from a
// run's stats, the tiers chain, every class is armed and has its set, every robot but Ram has
// start weapons, and every sound, scene and text the weapons name exists.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/audio_stream.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/singletons/app.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "game/weapons/weapon_service.h"
#include "support/game_fixture.h"

namespace {

using game::WeaponClass;
using game::WeaponData;

// Checks the shipped catalogue itself, read live through the item service, so a weapon added there
// is tested without a list to edit here. One test computes numbers and descriptions for a run with
// raised stats, another groups the weapons by weapon_id and follows upgrades_into. The rest follow
// links outwards: to class sets, start weapons, pools, sounds, scenes and translation keys. Tests
// that depend on the run's effects reset the shared run before they read or set them.
class ShippedWeapons : public test_support::GameTest {
protected:
    game::ItemService& catalogue() { return get<game::ItemService>(); }
    const std::vector<std::shared_ptr<WeaponData>>& weapons() { return catalogue().weapons; }
    bool translated(const std::string& key) { return eng().translation().has_translation(key); }
};

TEST_F(ShippedWeapons, EveryTierYieldsItsNumbersAndItsText) {
    // At least 48 entries, sixteen weapons at three tiers on average, so the loop below cannot
    // pass on an empty or half-loaded catalogue.
    ASSERT_GE(weapons().size(), 16u * 3);
    // A run with stats in every direction, so that every line of the descriptions shows.
    run().reset();
    for (const char* stat :
         {"stat_melee_damage", "stat_ranged_damage", "stat_elemental_damage", "stat_engineering"}) {
        run().effects.set(stat, 3);
    }
    run().effects.set("stat_attack_speed", 20);
    run().effects.set("stat_range", 30);
    run().effects.set("stat_percent_damage", 15);
    for (const auto& w : weapons()) {
        ASSERT_TRUE(w->stats) << w->my_id;
        // Passing the engine's log lets the last loop of this test catch problems that are
        // reported there rather than returned.
        auto numbers = w->get_weapon_stats(get<game::WeaponService>(), &eng().log());
        const bool melee = w->type == game::WeaponType::MELEE;
        // The comparison works both ways: a melee weapon must yield MeleeWeaponStats and any other
        // type must not.
        EXPECT_EQ(dynamic_cast<game::MeleeWeaponStats*>(numbers.get()) != nullptr, melee)
            << w->my_id;
        EXPECT_GE(numbers->damage, 1) << w->my_id;
        EXPECT_GE(numbers->cooldown, 2) << w->my_id;
        // Equality passes too, so a cooldown that the 20 attack speed cannot shorten further is no
        // failure.
        EXPECT_LE(numbers->cooldown, w->stats->cooldown) << w->my_id;  // attack speed is up
        EXPECT_GE(numbers->max_range, game::WeaponService::MIN_RANGE) << w->my_id;
        const std::string text = w->get_weapon_stats_text(effect_context(get<game::Text>()));
        EXPECT_NE(text.find(melee ? "(Melee)" : "(Ranged)"), std::string::npos)
            << w->my_id << ": " << text;
        EXPECT_NE(text.find("Cooldown"), std::string::npos) << w->my_id;
        // The second argument names lines by key; with "critical" in it, the word must be gone
        // from the text.
        const std::string card =
            w->get_weapon_stats_text(effect_context(get<game::Text>()), {"damage", "critical"});
        EXPECT_EQ(card.find("Critical"), std::string::npos) << w->my_id;
        // A leftover EFFECT_ is a raw key standing where a translated sentence belongs.
        EXPECT_EQ(w->get_effects_text(effect_context(get<game::Text>())).find("EFFECT_"),
                  std::string::npos)
            << w->my_id;
    }
    for (const auto& line : eng().log().lines())
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
}

// The chain is judged by catalogue order: by_weapon keeps the entries as they are listed, so a
// weapon's tiers must stand there from lowest to highest.
TEST_F(ShippedWeapons, TiersChainByUpgrade) {
    std::map<std::string, std::vector<std::shared_ptr<WeaponData>>> by_weapon;
    std::set<std::string> ids;
    for (const auto& w : weapons()) {
        by_weapon[w->weapon_id].push_back(w);
        // insert() reports false for an id already in the set, which is how a duplicate shows.
        EXPECT_TRUE(ids.insert(w->my_id).second) << "twice: " << w->my_id;
        EXPECT_TRUE(w->unlocked_by_default) << w->my_id;
        EXPECT_FALSE(w->icon.empty()) << w->my_id;
        EXPECT_FALSE(w->scene.empty()) << w->my_id;
        EXPECT_GT(w->value, 0) << w->my_id;
    }
    EXPECT_GE(by_weapon.size(), 16u);
    for (const auto& [weapon_id, tiers] : by_weapon) {
        for (size_t i = 0; i < tiers.size(); ++i) {
            const auto& w = tiers[i];
            if (i + 1 < tiers.size()) {
                // Compares pointers, not ids: the upgrade must be the very object in the
                // catalogue. ASSERT stops here because the next lines dereference it.
                ASSERT_EQ(w->upgrades_into, tiers[i + 1])
                    << w->my_id;  // the catalogue's own record
                // Exactly one step up, so a weapon may start at a higher tier but may not skip one
                // in between.
                EXPECT_EQ(static_cast<int>(w->upgrades_into->tier), static_cast<int>(w->tier) + 1)
                    << w->my_id;
                EXPECT_GT(w->upgrades_into->value, w->value) << w->my_id;
                // Damage may stay level between tiers, while the value above must strictly rise.
                EXPECT_GE(w->upgrades_into->stats->damage, w->stats->damage) << w->my_id;
            } else {
                EXPECT_EQ(w->upgrades_into, nullptr) << w->my_id;
            }
            EXPECT_LE(static_cast<int>(w->tier), static_cast<int>(game::Tier::LEGENDARY));
        }
    }
}

TEST_F(ShippedWeapons, EveryClassIsArmedAndHasItsSet) {
    std::map<WeaponClass, std::set<std::string>> weapons_of;
    std::set<game::WeaponType> types;
    for (const auto& w : weapons()) {
        types.insert(w->type);
        // A weapon counts under each of its classes, and once however many tiers it has, since the
        // set holds weapon_id.
        for (WeaponClass c : w->weapon_classes) weapons_of[c].insert(w->weapon_id);
    }
    EXPECT_EQ(types.size(), 2u);
    // Walks the enum by number from 0 to BLADE, so a class declared after BLADE would go untested
    // until this bound moves.
    for (int c = 0; c <= static_cast<int>(WeaponClass::BLADE); ++c) {
        const auto weapon_class = static_cast<WeaponClass>(c);
        EXPECT_FALSE(weapons_of[weapon_class].empty()) << "class " << c;
        // With a single weapon in a class no set is demanded.
        if (weapons_of[weapon_class].size() < 2) continue;
        bool found = false;
        // The list is searched first so that a missing set fails by name before get_set's result
        // is dereferenced.
        for (const auto& set : catalogue().sets) found |= set->weapon_class == weapon_class;
        ASSERT_TRUE(found) << "class " << c << " has no set";
        const auto set = catalogue().get_set(weapon_class);
        ASSERT_EQ(set->set_bonuses.size(), 5u);
        for (const auto& list : set->set_bonuses) {
            ASSERT_FALSE(list.empty()) << "class " << c;
            // The run must already hold a number under the bonus's key, even before any bonus is
            // applied.
            for (const auto& e : list) EXPECT_TRUE(run().effects.get(e->key).is_number()) << e->key;
        }
    }
    // Two weapons of one class turn its set on.
    run().reset();
    const auto gun = catalogue().get_set(WeaponClass::GUN);
    auto rivet = game::ItemService::get_element(weapons(), "rivet_gun_1");
    // Read after the reset and before any weapon is added, as the base the bonus is measured from.
    const double before = run().effects.get(gun->set_bonuses[0][0]->key).to_real();
    run().add_weapon(rivet);
    run().add_weapon(rivet);
    // Two copies of the same gun suffice, and set_bonuses[0] is the list they turn on. The value
    // is added once, not once per weapon: from 0 with a bonus of 3 the result is 3, not 6.
    EXPECT_EQ(run().effects.get(gun->set_bonuses[0][0]->key).to_real(),
              before + gun->set_bonuses[0][0]->value);
}

TEST_F(ShippedWeapons, EveryRobotButRamHasStartWeapons) {
    for (const auto& c : catalogue().characters) {
        if (c->my_id == "character_ram") {
            EXPECT_TRUE(c->starting_weapons.empty());
            continue;
        }
        ASSERT_FALSE(c->starting_weapons.empty()) << c->my_id;
        for (const auto& w : c->starting_weapons) {
            ASSERT_TRUE(w) << c->my_id;
            EXPECT_EQ(w->tier, game::Tier::COMMON) << c->my_id << " " << w->my_id;
            // Pointer equality again: a start weapon is the catalogue's object, not a copy with
            // the same id.
            EXPECT_EQ(game::ItemService::get_element(weapons(), w->my_id), w)
                << w->my_id;  // shared
        }
    }
    EXPECT_FALSE(catalogue().get_pool(game::Tier::COMMON, game::TierData::WEAPONS).empty());
    EXPECT_FALSE(catalogue().get_pool(game::Tier::LEGENDARY, game::TierData::WEAPONS).empty());
}

TEST_F(ShippedWeapons, EverySoundSceneAndTextItNamesExists) {
    // Keys are gathered in a set first, so one shared by many weapons is looked up and reported
    // once.
    std::set<std::string> keys;
    for (const auto& w : weapons()) {
        keys.insert(w->name);
        for (const std::string& sound : w->stats->shooting_sounds) {
            EXPECT_TRUE(eng().resources().load_as<engine::AudioStream>(sound))
                << w->my_id << " " << sound;
        }
        // The cast gives null for stats of another type, which have no projectile to check.
        if (const auto* ranged = dynamic_cast<const game::RangedWeaponStats*>(w->stats.get())) {
            // An empty scene name is allowed; the default projectile scene is checked at the end.
            if (!ranged->projectile_scene.empty()) {
                EXPECT_TRUE(eng().scenes().has(ranged->projectile_scene)) << w->my_id;
            }
        }
        for (const auto& e : w->effects) {
            // rfind from position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(e->get_id().rfind("weapon_", 0), 0u) << w->my_id << " carries a run effect";
            // An effect's own text_key wins over its key, and the translation is looked up in
            // upper case.
            keys.insert(game::Text::upper(e->text_key.empty() ? e->key : e->text_key));
            if (const auto* exploding = dynamic_cast<const game::ExplodingEffect*>(e.get())) {
                EXPECT_TRUE(eng().scenes().has(exploding->explosion_scene)) << w->my_id;
            }
        }
    }
    // These keys come from no weapon's data, so a new line in the descriptions needs its key added
    // here by hand.
    for (const char* key :
         {"DAMAGE_FORMATTED", "CRITICAL_FORMATTED", "STAT_FORMATTED", "RANGE_FORMATTED",
          "PIERCING_FORMATTED", "STAT_DAMAGE", "CRITICAL", "COOLDOWN", "KNOCKBACK", "STAT_RANGE",
          "BOUNCE", "PIERCING", "LIFESTEAL", "DEALS_DAMAGE_ON_RETURN", "ALTERNATES_ATTACK_TYPE",
          "MELEE", "RANGED"}) {
        keys.insert(key);
    }
    for (const std::string& key : keys) EXPECT_TRUE(translated(key)) << key;
    EXPECT_TRUE(eng().scenes().has(game::WeaponService::DEFAULT_PROJECTILE_SCENE));
}

}  // namespace
