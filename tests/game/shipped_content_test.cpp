// The content the game ships with: every file loads, every picture and text it names exists,
// every plain effect it carries changes a number of the effects table, every effect class is
// carried and undoes itself, and the draws have their pools and draw and price offers, boxes,
// drops and level-ups at every wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/data/stat_keys.h"
#include "game/effects/effects_table.h"
#include "game/effects/structure_effects.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/text.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The helpers gather content at different widths, and a test picks the narrowest that covers its
// rule. content_effects() leaves weapons and nested structure effects out, so the number and text
// checks skip them, while carried_effects() adds them for the apply and unapply check.
// row_entries() covers the table rows, which hold raw entries instead of built effects.
class ShippedContent : public test_support::GameTest {
protected:
    game::ItemService& catalogue() { return get<game::ItemService>(); }
    const game::Types& config() { return *get<game::App>().config(); }

    // Every content file: JSON under res/ outside the tables and the service lists.
    std::vector<fs::path> content_files() {
        std::vector<fs::path> out;
        const fs::path res = eng().files().res_dir();
        for (const auto& entry : fs::recursive_directory_iterator(res)) {
            const fs::path rel = fs::relative(entry.path(), res);
            const std::string first = rel.begin()->string();
            if (entry.path().extension() == ".json" && first != "assets" && first != "singletons" &&
                rel != "project.json") {
                out.push_back(rel);
            }
        }
        // Directory iteration has no specified order, so sorting makes the load order, and with it
        // the order of failures, the same on each machine.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every effect the content carries, with where it is.
    std::vector<std::pair<std::string, std::shared_ptr<game::Effect>>> content_effects() {
        std::vector<std::pair<std::string, std::shared_ptr<game::Effect>>> out;
        // Taking the common base lets one lambda serve characters, items, upgrades, consumables,
        // difficulties and both boxes. The id is stored beside the effect so that a failure can
        // say where it came from.
        auto add = [&](const game::ItemParentData& entry) {
            for (const auto& e : entry.effects) out.emplace_back(entry.my_id, e);
            for (const auto& e : entry.level_effects) out.emplace_back(entry.my_id, e);
        };
        for (const auto& c : catalogue().characters) add(*c);
        for (const auto& i : catalogue().items) add(*i);
        for (const auto& u : catalogue().upgrades) add(*u);
        for (const auto& c : catalogue().consumables) add(*c);
        for (const auto& d : catalogue().difficulties) add(*d);
        add(*catalogue().item_box);
        add(*catalogue().diamond_box);
        // Template effects belong to no entry, so their resource path stands in for the id.
        for (const auto& t : catalogue().res_effects) out.emplace_back(t->resource_path(), t);
        return out;
    }

    // Those, with the effects of every weapon and of every structure among them.
    std::vector<std::pair<std::string, std::shared_ptr<game::Effect>>> carried_effects() {
        auto out = content_effects();
        for (const auto& w : catalogue().weapons) {
            for (const auto& e : w->effects) out.emplace_back(w->my_id, e);
        }
        // The loop goes by index and rereads size() because it appends to the list it walks. A
        // range-for would be left with invalid iterators after a reallocation. Effects added here
        // are visited in turn, so a structure carried by another structure is unfolded as well.
        for (size_t i = 0; i < out.size(); ++i) {
            // This shared_ptr is a copy of its own, so the structure and its effects list stay
            // valid while the appends below may move the elements of out.
            const auto structure = std::dynamic_pointer_cast<game::StructureEffect>(out[i].second);
            if (!structure) continue;
            for (const auto& e : structure->effects) out.emplace_back(out[i].first, e);
        }
        return out;
    }

    // Every effect entry of the level and quality rows, with its row id.
    std::vector<std::pair<int64_t, const game::Gamestat_effect*>> row_entries() {
        // The entries point into the config's rows and are not copied, so they must not be used
        // after the config is replaced or freed. The id is the row's own; level and quality rows
        // share this list, so the same id can turn up for both.
        std::vector<std::pair<int64_t, const game::Gamestat_effect*>> out;
        for (const auto& row : config().DTCharacterLevel.get_data_list())
            for (const auto& e : row.effects) out.emplace_back(row.id, &e);
        for (const auto& row : config().DTQuality.get_data_list())
            for (const auto& e : row.effects) out.emplace_back(row.id, &e);
        return out;
    }

    bool translated(const std::string& key) { return eng().translation().has_translation(key); }
};

TEST_F(ShippedContent, EveryFileLoadsCleanly) {
    const auto files = content_files();
    // Without a minimum, a wrong resource folder or a filter that drops too much would leave the
    // loop nothing to check and the test would pass.
    ASSERT_GT(files.size(), 100u);
    for (const fs::path& rel : files) {
        EXPECT_NE(eng().resources().load("res://" + rel.generic_string()), nullptr) << rel;
    }
    // The log is read after the loads, so a file that yields a resource but reports an error on
    // the way still fails the test.
    for (const auto& line : eng().log().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
    }
}

TEST_F(ShippedContent, EveryPictureItNamesExists) {
    // The pattern runs over raw text, so it finds paths at any depth and under any field name.
    // Paths to other file types, or with characters outside the bracketed set such as spaces, are
    // not matched and go unchecked.
    const std::regex picture(R"(res://[A-Za-z0-9_./-]+\.(svg|png))");
    const fs::path res = eng().files().res_dir();
    std::set<std::string> named;
    // This walk takes in all JSON files, including the tables and service lists that
    // content_files() leaves out, since those can name pictures too.
    for (const auto& entry : fs::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), picture), end; it != end; ++it)
            named.insert(it->str());
    }
    EXPECT_GT(named.size(), 100u);
    for (const std::string& path : named) EXPECT_TRUE(eng().files().file_exists(path)) << path;
}

TEST_F(ShippedContent, EveryEffectFileOfTheTablesResolves) {
    std::set<std::string> named;
    for (const auto& [row_id, entry] : row_entries()) {
        const std::string file = entry->effect_file;
        // A row entry may leave its effect file empty; such an entry has no template to resolve.
        if (file.empty()) continue;
        named.insert(file);
        bool found = false;
        for (const auto& t : catalogue().res_effects)
            found |= game::Characters::is_effect_file_euqal(file, t->resource_path());
        EXPECT_TRUE(found) << "row " << row_id << " names " << file;
    }
    EXPECT_GE(named.size(), 5u);  // the template path is exercised by shipped content
    bool replaces = false;
    // At least one entry must also fill in replace_file, so that the shipped rows cover that case
    // as well.
    for (const auto& [row_id, entry] : row_entries()) replaces |= !entry->replace_file.empty();
    EXPECT_TRUE(replaces);
}

TEST_F(ShippedContent, EveryPlainEffectChangesANumberOfTheTable) {
    const engine::Dictionary fresh = game::init_effects();
    for (const auto& [where, e] : content_effects()) {
        // typeid compares the exact class. A dynamic_cast would let subclasses through, and their
        // keys need not be numbers in the table.
        if (typeid(*e) != typeid(game::Effect)) continue;
        EXPECT_TRUE(fresh.get(e->key).is_number()) << where << ": " << e->key;
    }
    // Rows of the tables build plain effects, or copies of a template of another class.
    for (const auto& [row_id, entry] : row_entries()) {
        const std::string file = entry->effect_file;
        // An entry that matches no template counts as plain. One that matches takes the exact
        // class of its template, so an entry built on a subclass template is skipped below.
        bool plain = true;
        for (const auto& t : catalogue().res_effects) {
            if (game::Characters::is_effect_file_euqal(file, t->resource_path()))
                plain = typeid(*t) == typeid(game::Effect);
        }
        if (!plain) continue;
        EXPECT_TRUE(fresh.get(entry->key).is_number()) << "row " << row_id << ": " << entry->key;
    }
}

TEST_F(ShippedContent, EveryEffectClassIsCarriedAndUndoesItself) {
    const auto carried = carried_effects();
    for (const game::EffectClass& c : catalogue().effects.classes()) {
        // An instance is created just to learn its dynamic type. Because the match is exact,
        // carrying a subclass does not count as carrying its base.
        const std::shared_ptr<game::Effect> fresh = c.create();
        EXPECT_TRUE(std::any_of(carried.begin(), carried.end(),
                                [&](const auto& e) { return typeid(*e.second) == typeid(*fresh); }))
            << "no shipped content carries a " << c.json_type;
    }
    // The burn_chance entry holds a BurningData object, not a plain value. Putting its serialized
    // form in the table makes the comparison below look at the object's contents.
    auto table_form = [&] {
        engine::Dictionary t = run().effects;
        t.set("burn_chance", t.get("burn_chance").as<game::BurningData>()->serialize());
        return t;
    };
    for (const auto& [where, e] : carried) {
        // Each effect starts from a reset run, so what one effect leaves behind can neither hide
        // nor cause a mismatch for the next.
        run().reset();
        const engine::Dictionary before = table_form();
        e->apply(effect_context(run()));
        e->unapply(effect_context(run()));
        EXPECT_EQ(table_form(), before) << where << ": " << e->get_id();
    }
    for (const auto& line : eng().log().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
    }
}

TEST_F(ShippedContent, EveryTextItUsesHasItsEnglishText) {
    std::vector<std::string> keys;
    // The generic lambda accepts any list whose elements are pointers to something with a name,
    // which is why unrelated resource types can share it.
    auto names = [&](const auto& list) {
        for (const auto& entry : list) keys.push_back(entry->name);
    };
    names(catalogue().characters);
    names(catalogue().items);
    names(catalogue().upgrades);
    names(catalogue().consumables);
    names(catalogue().difficulties);
    names(run().backgrounds);
    for (const auto& c : get<game::ChallengeService>().challenges) {
        keys.push_back(c->name);
        keys.push_back(c->description);
    }
    // An explicit text key wins and the effect key is the fallback: with an empty text_key and the
    // key "stat_luck", the text looked up is Text::upper("stat_luck").
    auto text_key_of = [](const std::string& text_key, const std::string& key) {
        return game::Text::upper(text_key.empty() ? key : text_key);
    };
    for (const auto& [where, e] : content_effects()) {
        // Effects with a resource path of their own, such as the templates in res_effects, are
        // skipped here; the row entries below add the keys for the texts built from them.
        if (e->resource_path().empty()) keys.push_back(text_key_of(e->text_key, e->key));
    }
    for (const auto& [row_id, entry] : row_entries()) {
        keys.push_back(text_key_of(entry->text_key, entry->key));
    }
    keys.push_back("ENEMY_STRENGTH");  // the character's own effect
    for (const auto& s : catalogue().stats) keys.push_back(game::Text::upper(s->stat_name));
    for (const auto& t : config().TbMasteryItem.get_data_list()) {
        keys.push_back(t.mastery_name_key);
        keys.push_back(t.mastery_desc_key);
    }
    for (const auto& c : config().DTCharacter.get_data_list()) keys.push_back(c.gain_path);
    for (const auto& c : config().TbConditionItem.get_data_list()) keys.push_back(c.name);
    for (const char* tier : {"TIER_COMMON", "TIER_UNCOMMON", "TIER_RARE", "TIER_LEGENDARY"})
        keys.push_back(tier);
    for (const auto& [name, locale] : game::ProgressData::LANGUAGES)
        keys.push_back("LANGUAGE_" + game::Text::upper(locale));
    for (const std::string& key : keys) {
        if (key == "[EMPTY]") continue;  // the empty text
        EXPECT_TRUE(translated(key)) << key;
    }
}

TEST_F(ShippedContent, EveryCharacterRowHasItsResource) {
    for (const auto& row : config().DTCharacter.get_data_list()) {
        auto res = get<game::Characters>().get_character_res(row);
        // This has to be an ASSERT, as the lines after it dereference the resource.
        ASSERT_TRUE(res) << row.key;
        EXPECT_TRUE(res->unlocked_by_default);
        EXPECT_FALSE(res->wanted_tags.empty()) << res->my_id;
        EXPECT_FALSE(res->item_appearances.empty()) << res->my_id;
        EXPECT_FALSE(res->icon.empty()) << res->my_id;
    }
    // The loop proves that each row has a resource; equal sizes also catch a character in the
    // catalogue that has no row.
    EXPECT_EQ(catalogue().characters.size(), config().DTCharacter.get_data_list().size());
}

TEST_F(ShippedContent, EveryTierThatCanBeDrawnHasItsPool) {
    run().reset();
    for (game::Tier tier :
         {game::Tier::COMMON, game::Tier::UNCOMMON, game::Tier::RARE, game::Tier::LEGENDARY}) {
        EXPECT_GE(catalogue().get_pool(tier, game::TierData::ITEMS).size(), 10u)
            << static_cast<int>(tier);
        EXPECT_FALSE(catalogue().get_pool(tier, game::TierData::WEAPONS).empty())
            << static_cast<int>(tier);
        EXPECT_FALSE(catalogue().get_pool(tier, game::TierData::UPGRADES).empty())
            << static_cast<int>(tier);
        EXPECT_FALSE(catalogue().get_pool(tier, game::TierData::CONSUMABLES).empty())
            << static_cast<int>(tier);
    }
    // Every base stat has an upgrade in each tier; the claim-all stats are among them.
    for (std::string_view stat : game::BASE_STAT_KEYS) {
        // A set counts each tier once, so two upgrades of the same stat in one tier cannot make up
        // for a tier that has none.
        std::set<game::Tier> tiers;
        for (const auto& u : catalogue().upgrades)
            if (u->effects.front()->key == stat) tiers.insert(u->tier);
        EXPECT_EQ(tiers.size(), 4u) << stat;
        EXPECT_FALSE(catalogue().get_stat_icon(stat).empty()) << stat;
        EXPECT_FALSE(catalogue().get_stat_small_icon(stat).empty()) << stat;
    }
    EXPECT_TRUE(catalogue().item_box->to_be_processed_at_end_of_wave);
    ASSERT_TRUE(catalogue().diamond_box);
}

TEST_F(ShippedContent, DifficultiesTiersAndChallengesTheRulesName) {
    for (int64_t value = 0; value <= 5; ++value) {
        // The lookup goes by value and the id is then compared, so value 3 has to lead to
        // "difficulty_3". Renumbering a difficulty means changing both.
        auto d = game::ItemService::get_element(catalogue().difficulties, "", value);
        ASSERT_TRUE(d) << value;
        EXPECT_EQ(d->my_id, "difficulty_" + std::to_string(value));
    }
    // The size is asserted first because the loop indexes the list. Each position must equal the
    // tier stored there, so the order of this list matters.
    ASSERT_EQ(catalogue().quailtyRes.size(), 6u);
    for (size_t t = 0; t < 6; ++t)
        EXPECT_EQ(static_cast<size_t>(catalogue().quailtyRes[t]->tier), t);
    EXPECT_EQ(catalogue().roleQualityRes.size(), 6u);
    const auto& challenges = get<game::ChallengeService>();
    EXPECT_TRUE(challenges.get_chal("chal_hoarder"));
    EXPECT_TRUE(challenges.get_chal("chal_medicine"));
    for (const char* name : {"CHAL_SURVIVOR", "CHAL_GATHERER", "CHAL_LUMBERJACK"}) {
        // Exactly one challenge with a positive value must bear each name; both a missing one and
        // a second one fail.
        EXPECT_EQ(std::count_if(challenges.challenges.begin(), challenges.challenges.end(),
                                [&](const auto& c) { return c->name == name && c->value > 0; }),
                  1)
            << name;
    }
}

TEST_F(ShippedContent, ItemsAreOfferedTradedAndPricedByTier) {
    const auto& items = catalogue().items;
    ASSERT_GE(items.size(), 60u);
    std::set<std::string> ids, wanted;
    // The union of all characters' wanted tags. An item tag outside it would match no character's
    // wishes, and the tag check below rejects it.
    for (const auto& c : catalogue().characters)
        wanted.insert(c->wanted_tags.begin(), c->wanted_tags.end());
    int64_t lowest_above = 0;  // the cheapest item of the tier below must cost less
    for (game::Tier tier :
         {game::Tier::COMMON, game::Tier::UNCOMMON, game::Tier::RARE, game::Tier::LEGENDARY}) {
        int64_t lowest = INT64_MAX, highest = 0;
        int trades = 0, in_tier = 0;
        for (const auto& item : items) {
            if (item->tier != tier) continue;
            ++in_tier;
            lowest = std::min(lowest, item->value);
            highest = std::max(highest, item->value);
            bool gain = false, cost = false;
            for (const auto& e : item->effects) {
                (e->text_sign() == game::Sign::NEGATIVE ? cost : gain) = true;
                const std::string text = e->get_text(effect_context(get<game::Text>()), false);
                // A brace left in the text means a placeholder was not filled in, and the
                // upper-cased key showing up below means the key was printed in place of its
                // translation.
                EXPECT_EQ(text.find('{'), std::string::npos) << item->my_id << ": " << text;
                EXPECT_EQ(text.find(game::Text::upper(e->key)), std::string::npos)
                    << item->my_id << ": " << text;
            }
            trades += gain && cost ? 1 : 0;
            for (const auto& tag : item->tags)
                EXPECT_TRUE(wanted.count(tag)) << item->my_id << " " << tag;
        }
        EXPECT_GE(in_tier, 10) << static_cast<int>(tier);
        // Multiplying avoids integer division: trades / in_tier must reach two thirds. With 10
        // items the right side is 20, so 7 trades pass (21) and 6 fail (18).
        EXPECT_GE(trades * 3, in_tier * 2) << "most items trade a gain for a cost";
        // Price ranges of neighbouring tiers may not touch. If the dearest item of one tier costs
        // 40, the cheapest of the next must cost at least 41. For COMMON the bound is 0, so no
        // item there may be free.
        EXPECT_GT(lowest, lowest_above) << static_cast<int>(tier);
        lowest_above = highest;
    }
    for (const auto& item : items) {
        // insert() reports false in second when the id is already present, which is how a
        // duplicate shows up.
        EXPECT_TRUE(ids.insert(item->my_id).second) << "twice: " << item->my_id;
        EXPECT_TRUE(item->unlocked_by_default) << item->my_id;
        EXPECT_FALSE(item->icon.empty()) << item->my_id;
    }
}

TEST_F(ShippedContent, EveryWaveDrawsAndPricesItsOffersBoxesDropsAndLevelUps) {
    auto& items = catalogue();
    for (int luck : {0, 300}) {
        // The run is reset once for each luck value and not for each wave, so the 30 waves share
        // whatever run state the draws leave behind. Luck is set after the reset so that it
        // applies to the new run.
        run().reset();
        run().effects.set("stat_luck", int64_t{luck});
        for (int64_t wave = 1; wave <= 30; ++wave) {
            // The wave is both stored in the run and passed to the calls below; the two must agree
            // for a draw to see one consistent wave.
            run().current_wave = wave;
            const auto offers = items.get_shop_items(wave);
            ASSERT_EQ(offers.size(), 3u) << "wave " << wave;
            for (const auto& o : offers) {
                EXPECT_GT(items.get_offer_price(o), 0);
                EXPECT_GT(items.get_recycling_value(wave, o.item->value), 0);
            }
            ASSERT_EQ(items.get_special_shop_items(wave, game::Tier::RARE, 1).size(), 1u);
            ASSERT_TRUE(items.process_item_box(wave, items.item_box.get()));
            ASSERT_TRUE(items.process_special_item_box(wave));
            ASSERT_EQ(items.get_upgrades(wave, 3, {}).size(), 3u);
            // The last argument grows with the wave by integer division: 0 for waves 1 and 2, 1
            // from wave 3, and 10 at wave 30.
            ASSERT_EQ(items.get_upgrades_for_claim_all(wave, 3, {}, wave / 3).size(), 3u);
            ASSERT_EQ(items.get_challenge_start_items(wave, game::Tier::COMMON).size(), 3u);
        }
        for (game::Tier tier :
             {game::Tier::COMMON, game::Tier::UNCOMMON, game::Tier::RARE, game::Tier::LEGENDARY})
            ASSERT_TRUE(items.get_consumable_to_drop(tier));
        ASSERT_EQ(items.get_level_start_items().size(), 5u);
    }
    // This is stricter than the other log checks: a warning fails the test too, so a draw that
    // returns the right count but complains on the way is caught.
    for (const auto& line : eng().log().lines())
        EXPECT_LT(line.level, engine::LogLevel::WARNING) << line.text;
}

}  // namespace
