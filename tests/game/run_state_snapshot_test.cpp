// The run-state snapshot: its shape, the round trip of a run in progress through the stored
// form and JSON (every effect class and every weapon-number class of the game with the real
// classes), the copies it takes, and laying a snapshot back into the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/io/json.h"
#include "game/effects/hp_cap_effect.h"
#include "game/effects/projectile_effect.h"
#include "game/effects/remove_speed_effect.h"
#include "game/effects/structure_effects.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "support/effect_samples.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Variant;
using game::Effect;
using game::ShopOffer;

constexpr const char* SHIPPED_SPRITE = "res://items/characters/brass/part_top_hat.svg";
constexpr const char* SHIPPED_SOUND = "res://sounds/weapons/zap.wav";

class RunStateSnapshotTest : public test_support::LaunchTest {
protected:
    void SetUp() override { launch(); }

    game::RunData& run() { return get<game::RunData>(); }
    game::ProgressData& progress() { return get<game::ProgressData>(); }
    game::ItemService& catalogue() { return get<game::ItemService>(); }
    const std::vector<std::shared_ptr<game::WeaponData>>& weapons() { return catalogue().weapons; }

    // The JSON text that the save file's line 11 holds for a snapshot.
    std::string stored_text(const Dictionary& snapshot) {
        progress().current_run_state = snapshot;
        return engine::json::stringify(progress().serialize_run_state());
    }
    // The snapshot that loading that line gives.
    Dictionary read_back(const std::string& text) {
        Variant parsed;
        EXPECT_EQ(engine::json::parse(text, parsed), engine::Error::OK);
        return game::Utils::merge_dictionaries({{"has_run_state", false}},
                                               progress().deserialize_run_state(parsed.as_dict()));
    }
    std::string line_11() { return lines_of("user/save.json").at(10); }

    // Every effect the game has: one of each registered class, and every effect of every shipped
    // content entry, set bonus and effect template.
    std::vector<std::shared_ptr<Effect>> every_effect() {
        std::vector<std::shared_ptr<Effect>> out = one_of_each_class();
        auto of = [&out](const auto& entries) {
            for (const auto& entry : entries) {
                if (!entry) continue;
                out.insert(out.end(), entry->effects.begin(), entry->effects.end());
                out.insert(out.end(), entry->level_effects.begin(), entry->level_effects.end());
            }
        };
        of(catalogue().items);
        of(catalogue().weapons);
        of(catalogue().characters);
        of(catalogue().upgrades);
        of(catalogue().consumables);
        of(catalogue().difficulties);
        of(std::vector{catalogue().item_box, catalogue().diamond_box});
        for (const auto& set : catalogue().sets) {
            for (const auto& bonuses : set->set_bonuses)
                out.insert(out.end(), bonuses.begin(), bonuses.end());
        }
        out.insert(out.end(), catalogue().res_effects.begin(), catalogue().res_effects.end());
        return out;
    }

    // The shared sample of every registered class, given real paths and nested records wherever
    // its class keeps them: a registered structure scene, an explosion scene, weapon numbers with
    // every path set, a burning and a nested effect.
    std::vector<std::shared_ptr<Effect>> one_of_each_class() {
        auto nested = std::make_shared<game::ExplodingEffect>();
        nested->explosion_scene = std::string(game::PLAYER_EXPLOSION_SCENE);
        nested->chance = 0.5;
        const Dictionary filled{
            {"scene", std::string(game::TURRET_SCENE)},
            {"explosion_scene", std::string(game::PLAYER_EXPLOSION_SCENE)},
            {"stats", full_ranged_stats()->serialize()},
            {"weapon_stats", full_ranged_stats()->serialize()},
            {"burning_data",
             game::BurningData(0.4, 6, 3, 2, game::BurningType::ENGINEERING).serialize()},
            {"effects", Array{nested->serialize()}},
        };
        std::vector<std::shared_ptr<Effect>> out;
        for (auto& [type, effect] :
             test_support::one_of_each_effect(catalogue().effects, catalogue().items.front())) {
            effect->deserialize_and_merge(filled);
            out.push_back(std::move(effect));
        }
        return out;
    }

    // Ranged numbers with every field away from its default.
    std::shared_ptr<game::RangedWeaponStats> full_ranged_stats() {
        auto full = std::make_shared<game::RangedWeaponStats>();
        full->cooldown = 21;
        full->damage = 9;
        full->accuracy = 0.85;
        full->crit_chance = 0.15;
        full->crit_damage = 1.75;
        full->min_range = 20;
        full->max_range = 420;
        full->knockback = 3;
        full->effect_scale = 0.7;
        full->scaling_stats = {{"stat_ranged_damage", 0.8}, {"stat_luck", 0.125}};
        full->lifesteal = 0.05;
        full->shooting_sounds = {SHIPPED_SOUND, "res://sounds/weapons/shot.wav"};
        full->sound_db_mod = -7;
        full->is_healing = true;
        full->custom_on_cooldown_sprite = SHIPPED_SPRITE;
        full->recoil = 12;
        full->recoil_duration = 0.05;
        full->nb_projectiles = 3;
        full->projectile_spread = 0.2;
        full->piercing = 1;
        full->piercing_dmg_reduction = 0.35;
        full->bounce = 2;
        full->bounce_dmg_reduction = 0.45;
        full->projectile_speed = 2222;
        full->increase_projectile_speed_with_range = true;
        full->projectile_scene = std::string(game::TASER_PROJECTILE_SCENE);
        return full;
    }
    // Those numbers, and those of every shipped ranged weapon.
    std::vector<std::shared_ptr<game::RangedWeaponStats>> every_ranged_stats() {
        std::vector<std::shared_ptr<game::RangedWeaponStats>> out{full_ranged_stats()};
        for (const auto& weapon : weapons()) {
            if (auto ranged = std::dynamic_pointer_cast<game::RangedWeaponStats>(weapon->stats))
                out.push_back(ranged);
        }
        return out;
    }

    // A run in its third wave of shopping with something in every field the snapshot keeps.
    void play_a_run() {
        auto item = test_support::make_item("item_round_trip",
                                            {test_support::make_effect("stat_armor", 2)});
        auto appearance = std::make_shared<game::ItemAppearanceData>();
        appearance->sprite = SHIPPED_SPRITE;
        appearance->position = game::Position::HAT;
        appearance->display_priority = game::Priority::VERY_HIGH;
        appearance->depth = 2.5;
        item->item_appearances = {appearance};
        catalogue().items.push_back(item);
        item_ = item;

        get<game::Characters>().add_temp_character(10001);
        run().effects["unique_weapon_effects"].as_array().push_back(Array{"stat_speed", 5});
        run().effects["additional_weapon_effects"].as_array().push_back(Array{"stat_armor", 1});
        run().add_weapon(weapons()[0], true);
        run().add_weapon(weapons()[0]);
        run().add_weapon(weapons()[4]);
        run().add_item(item, true);
        // Every shipped appearance, too, for their pictures.
        auto show_appearances = [this](const auto& entries) {
            auto& shown = run().appearances_displayed;
            for (const auto& entry : entries) {
                shown.insert(shown.end(), entry->item_appearances.begin(),
                             entry->item_appearances.end());
            }
        };
        show_appearances(catalogue().items);
        show_appearances(catalogue().characters);
        run().add_gold(57);
        run().add_xp(25);
        run().set_bonus_gold(3);
        run().add_gold_coin(11);
        run().add_diamond(2);
        run().add_killed_enemy(123);
        run().current_wave = 3;
        run().challenges_completed_this_run = {get<game::ChallengeService>().challenges.at(1)};
        run().locked_shop_items = {{weapons()[2], 2}, {item, 3}};
        run().current_background = run().backgrounds.at(2);
        run().current_run_accessibility_settings = {
            {"health", 0.667}, {"damage", 0.667}, {"speed", 1.0}};
        run().difficulty_unlocked = 2;
        run().max_endless_wave_record_beaten = 21;
        run().is_endless_run = true;
        run().chal_hoarder_completed = true;
        run().is_gold_challenge = true;
        run().revive_remain_count = 0;
        run().combine_ad_count = 997;
        run().zone_drop_rate = 0.85;
        run().upgrade_claim_all_count = 2;
        run().shop_free_refresh_count = 1;
        run().upgrade_stat_ad_play_count = 3;
        run().in_game_inter_play_count = 4;

        // Every effect in every list stored whole, and as a set bonus; a burning of the run's
        // own; weapon numbers in triples and standing alone; starting items of both kinds.
        const auto effects = every_effect();
        for (std::string_view key :
             {"structures", "explode_on_hit", "explode_on_death", "convert_stats_end_of_wave"}) {
            run().effects.set(key, Array(effects.begin(), effects.end()));
        }
        for (const auto& effect : effects)
            run().active_set_effects.emplace_back(game::WeaponClass::TOOL, effect);
        run().effects.set("burn_chance", std::make_shared<game::BurningData>(
                                             0.25, 3.5, 4, 1, game::BurningType::ENGINEERING));
        Array triples, alone;
        for (const auto& stats : every_ranged_stats()) {
            triples.emplace_back(Array{2, stats, true});
            alone.emplace_back(stats);
        }
        run().effects.set("projectiles_on_death", triples);
        run().effects.set("alien_eyes", alone);
        run().effects.set("starting_item", Array{weapons()[3], item});
        offers_ = {{weapons()[1], 3}, {item, 3}};
    }
    Dictionary snapshot() { return run().get_state(false, offers_, 5, 4, 2, 1); }
    double table_armor() { return run().effects.get("stat_armor").to_real(); }

    std::shared_ptr<game::ItemData> item_;
    std::vector<ShopOffer> offers_;
};

TEST_F(RunStateSnapshotTest, HoldsEveryKeyOfTheRunOrOnlyTheMarkOfNoRun) {
    EXPECT_EQ(run().get_state(true), (Dictionary{{"has_run_state", false}}));
    run().add_weapon(weapons()[0]);
    run().add_weapon(weapons()[0]);
    run().unique_effects = {{"stat_speed", 5}};
    const Dictionary state = run().get_state();
    EXPECT_EQ(state.size(), 46u);
    EXPECT_EQ(state.get("has_run_state"), Variant(true));
    EXPECT_EQ(state.get("weapons").size(), 2u);

    progress().current_run_state = state;
    const Dictionary written = progress().serialize_run_state();
    EXPECT_EQ(written.get("weapons"), Variant(Array{weapons()[0]->my_id, weapons()[0]->my_id}));
    for (const char* key : {"unique_effects", "precise_effects", "additional_weapon_effects"}) {
        EXPECT_EQ(written.get(key), Variant(Array{})) << key;
    }
}

TEST_F(RunStateSnapshotTest, ARunInProgressComesBackExactlyThroughJson) {
    play_a_run();
    const Dictionary original = snapshot();
    const std::string text = stored_text(original);
    const auto held_weapons = run().weapons;
    const auto held_items = run().items;
    const auto character = run().current_character;
    const auto unique = run().unique_effects;
    const auto additional = run().additional_weapon_effects;
    ASSERT_FALSE(unique.empty());
    ASSERT_FALSE(run().active_sets.empty());

    eng().log().clear_lines();
    const Dictionary back = read_back(text);
    // The rebuilt snapshot writes the same line again, shop offers and reroll state included;
    // none of the game's own paths is refused on the way.
    EXPECT_EQ(stored_text(back), text);
    EXPECT_FALSE(eng().log().captured("names no resource of the game"));
    run().reset();
    run().resume_from_state(back);
    EXPECT_TRUE(run().resumed_from_state);
    EXPECT_EQ(stored_text(snapshot()), text);

    // Content entries are the catalogue's own; records are new instances of the stored class.
    EXPECT_EQ(run().weapons, held_weapons);
    EXPECT_EQ(run().items, held_items);
    EXPECT_EQ(run().current_character, character);
    EXPECT_EQ(run().starting_weapon, weapons()[0]);
    const auto& classes = catalogue().effects.classes();
    const Array& structures = run().effects.get("structures").as_array();
    ASSERT_EQ(structures.size(), every_effect().size());
    for (size_t i = 0; i < structures.size(); ++i) {
        auto rebuilt = structures[i].as<Effect>();
        auto before = original.get("effects").get("structures").at(i).as<Effect>();
        ASSERT_TRUE(rebuilt);
        EXPECT_NE(rebuilt, before);
        const auto first_of_id = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
            return c.id == before->get_id();
        });
        ASSERT_NE(first_of_id, classes.end());
        EXPECT_EQ(typeid(*rebuilt), typeid(*first_of_id->create())) << before->get_id();
    }
    EXPECT_TRUE(
        run().effects.get("projectiles_on_death").at(0).at(1).as<game::RangedWeaponStats>());
    // The per-weapon bonus records are rebuilt, the zone is built for the run's zone.
    EXPECT_EQ(run().unique_effects, unique);
    EXPECT_EQ(run().additional_weapon_effects, additional);
    auto zone = get<game::ZoneService>().current_zone;
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->my_id, run().current_zone);
    EXPECT_EQ(zone->waves_data.size(), 20u);
}

TEST_F(RunStateSnapshotTest, EveryWeaponNumberClassComesBackThroughJson) {
    std::vector<std::shared_ptr<game::WeaponStats>> records = {
        std::make_shared<game::WeaponStats>(), std::make_shared<game::MeleeWeaponStats>(),
        std::make_shared<game::RangedWeaponStats>()};
    for (const auto& stats : every_ranged_stats()) records.push_back(stats);
    for (const auto& weapon : weapons()) records.push_back(weapon->stats);
    for (const auto& original : records) {
        ASSERT_TRUE(original);
        const std::string text = engine::json::stringify(original->serialize());
        Variant parsed;
        ASSERT_EQ(engine::json::parse(text, parsed), engine::Error::OK);
        std::shared_ptr<game::WeaponStats> fresh;
        if (std::dynamic_pointer_cast<game::MeleeWeaponStats>(original)) {
            fresh = std::make_shared<game::MeleeWeaponStats>();
        } else if (std::dynamic_pointer_cast<game::RangedWeaponStats>(original)) {
            fresh = std::make_shared<game::RangedWeaponStats>();
        } else {
            fresh = std::make_shared<game::WeaponStats>();
        }
        fresh->deserialize_and_merge(parsed.as_dict());
        EXPECT_EQ(engine::json::stringify(fresh->serialize()), text);
    }
}

TEST_F(RunStateSnapshotTest, ARunComesBackFromTheSaveFileAfterARelaunch) {
    get<game::Characters>().add_temp_character(10001);
    run().add_weapon(weapons()[0], true);
    run().add_weapon(weapons()[5]);
    run().add_gold(20);
    run().current_wave = 4;
    progress().save_run_state({{weapons()[1], 4}}, 7, 6, 1, 0);
    const std::string line = line_11();
    ASSERT_NE(line.find(R"("has_run_state":true)"), std::string::npos);

    relaunch();
    const Dictionary& state = progress().current_run_state;
    ASSERT_EQ(state.get("has_run_state"), Variant(true));
    ASSERT_EQ(state.get("shop_items").at(0).at(0).as<game::WeaponData>(), weapons()[1]);
    progress().save();  // a snapshot read back is written again with every save
    EXPECT_EQ(line_11(), line);

    run().resume_from_state(state);
    EXPECT_EQ(run().gold, 50);
    EXPECT_EQ(run().current_wave, 4);
    EXPECT_EQ(run().current_character->my_id, "character_tinker");
    const std::vector<ShopOffer> offers = {{weapons()[1], 4}};
    const Dictionary resumed = run().get_state(false, offers, 7, 6, 1, 0);

    // The resumed run has containers and a burning of its own: playing on leaves the snapshot
    // that was read back as it is.
    run().effects.get("burn_chance").as<game::BurningData>()->merge(game::BurningData(0.5, 2, 3));
    run().effects["structures"].as_array().push_back(test_support::make_effect("stat_armor", 1));
    run().weapons.push_back(weapons()[2]);
    progress().save();
    EXPECT_EQ(line_11(), line);
    EXPECT_EQ(stored_text(resumed), line);
}

TEST_F(RunStateSnapshotTest, ASnapshotKeepsTheRunAsItWasWhenTaken) {
    run().add_weapon(weapons()[0]);
    progress().save_run_state();
    const std::string taken = line_11();

    // The run goes on: new lists, a changed burning, other numbers. A save for another reason
    // writes the snapshot as it was taken, lists and numbers alike.
    run().add_weapon(weapons()[1]);
    run().effects["structures"].as_array().push_back(test_support::make_effect("stat_armor", 1));
    run().effects.get("burn_chance").as<game::BurningData>()->merge(game::BurningData(0.5, 2, 3));
    run().add_gold(100);
    progress().save();
    EXPECT_EQ(line_11(), taken);
    EXPECT_NE(
        progress().current_run_state.get("effects").get("burn_chance").as<game::BurningData>(),
        run().effects.get("burn_chance").as<game::BurningData>());
}

TEST_F(RunStateSnapshotTest, LayingBackTakesWhatTheSnapshotHas) {
    run().gold_coin_drop = 9;
    run().shop_inter_ad_count = 1;
    Dictionary state = run().get_state();
    state.erase("gold_coin_drop");
    state.set("shop_inter_ad_count", 1);
    state.set("current_background", nullptr);
    state.erase("enemy_scaling");
    progress().settings.set("enemy_scaling",
                            Dictionary{{"health", 2.0}, {"damage", 1.0}, {"speed", 1.0}});
    run().current_background.reset();
    run().resume_from_state(state);
    EXPECT_EQ(run().gold_coin_drop, 9);       // not in the snapshot: unchanged
    EXPECT_EQ(run().shop_inter_ad_count, 0);  // a pending interstitial is not carried over
    EXPECT_EQ(run().current_background, run().backgrounds.front());  // a run always has one
    EXPECT_EQ(run().current_run_accessibility_settings.get("health"), Variant(2.0));
}

TEST_F(RunStateSnapshotTest, AfterLayingBackTheNextLoadoutChangeTakesOffWhatWasAdded) {
    run().effects["precise_weapon_effects"].as_array().push_back(Array{"stat_armor", 2});
    run().add_weapon(weapons()[0]);
    run().add_weapon(weapons()[1]);
    const std::string text = stored_text(run().get_state());
    const double armor = table_armor();
    run().remove_weapon(weapons()[1]);
    const double armor_after_removal = table_armor();

    run().reset();
    run().resume_from_state(read_back(text));
    EXPECT_EQ(table_armor(), armor);
    run().remove_weapon(weapons()[1]);
    EXPECT_EQ(table_armor(), armor_after_removal);
}

// Health caps and speed removals do not add up: taking one off puts back what the latest one
// still held wrote. After a resume that has to come out as in the run that was saved.
TEST_F(RunStateSnapshotTest, AfterLayingBackAnEffectTakenOffPutsBackWhatTheOthersWrote) {
    auto item_with = [this](std::string id, int64_t cap, int64_t slow, int64_t max_removed) {
        auto hp_cap = std::make_shared<game::HpCapEffect>();
        hp_cap->value = cap;
        auto remove_speed = std::make_shared<game::RemoveSpeedEffect>();
        remove_speed->value = slow;
        remove_speed->max_removed = max_removed;
        auto item = test_support::make_item(std::move(id), {hp_cap, remove_speed});
        catalogue().items.push_back(item);
        return item;
    };
    auto first = item_with("item_first_cap", 30, 10, 15);
    auto second = item_with("item_second_cap", 40, 5, 25);
    run().add_item(first);
    run().add_item(second);
    const std::string text = stored_text(run().get_state());
    run().remove_item(second);
    const Variant cap = run().effects.get("hp_cap");
    const Variant slow = run().effects.get("remove_speed");
    ASSERT_EQ(cap, Variant(30));  // the first item's, not "no cap"

    run().reset();
    run().resume_from_state(read_back(text));
    ASSERT_EQ(run().effects.get("hp_cap"), Variant(40));
    run().remove_item(second);
    EXPECT_EQ(run().effects.get("hp_cap"), cap);
    EXPECT_EQ(run().effects.get("remove_speed"), slow);
    run().remove_item(first);
    EXPECT_EQ(run().effects.get("hp_cap"), Variant(game::HpCapEffect::NO_CAP));
}

// The run laid back holds rebuilt copies of the records its effects listed; an item taken off
// afterwards still takes its own entries with it.
TEST_F(RunStateSnapshotTest, AfterLayingBackAnItemTakenOffTakesItsListedRecordsWithIt) {
    auto structure = std::make_shared<game::StructureEffect>();
    structure->key = "structures";
    structure->value = 1;
    structure->scene = std::string(game::LANDMINE_SCENE);
    structure->stats = std::make_shared<game::RangedWeaponStats>();
    structure->stats->damage = 7;
    auto projectiles = std::make_shared<game::ProjectileEffect>();
    projectiles->key = "projectiles_on_death";
    projectiles->value = 2;
    projectiles->weapon_stats = std::make_shared<game::RangedWeaponStats>();
    projectiles->weapon_stats->damage = 3;
    auto item = test_support::make_item("item_listed_records", {structure, projectiles});
    catalogue().items.push_back(item);
    run().add_item(item);
    const std::string text = stored_text(run().get_state());

    run().reset();
    run().resume_from_state(read_back(text));
    ASSERT_EQ(run().effects.get("structures").size(), 1u);
    ASSERT_EQ(run().effects.get("projectiles_on_death").size(), 1u);
    run().remove_item(item);
    EXPECT_EQ(run().effects.get("structures").size(), 0u);
    EXPECT_EQ(run().effects.get("projectiles_on_death").size(), 0u);
}

}  // namespace
