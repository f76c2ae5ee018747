// The draws of ItemService: the tier roll, one draw from a tier's pool with its exclusions and
// narrowing, shop offers, the gold challenge's start picks, item boxes, consumable drops and
// level-up upgrades.
//
// Generators: the tier roll, the wanted rolls and the weapon-slot chance use the engine's shared
// generator; the choice of an entry and the whole-number draws (special boxes, fixed-odds tiers)
// use Utils' own generator (engine.second_rng()), as its get_rand_element and get_random_int do.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/singletons/app.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// Upper end of the tier loops and clamps below; it must match the last row of the tier table.
constexpr Tier LAST_TIER = Tier::LEGENDARY;

// Compares object identity, not ids: the same weapon at another tier is a different entry and can
// still be drawn.
bool has_item(const ItemService::Offers& offers, const ItemParentData* entry) {
    return std::any_of(offers.begin(), offers.end(),
                       [&](const ShopOffer& o) { return o.item.get() == entry; });
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// One class in common is enough.
bool shares_class(const WeaponData& w, const std::vector<WeaponClass>& classes) {
    return std::any_of(w.weapon_classes.begin(), w.weapon_classes.end(), [&](WeaponClass c) {
        return std::find(classes.begin(), classes.end(), c) != classes.end();
    });
}

const char* kind_name(TierData kind) {
    switch (kind) {
        case TierData::ITEMS: return "items";
        case TierData::WEAPONS: return "weapons";
        case TierData::CONSUMABLES: return "consumables";
        case TierData::UPGRADES: return "upgrades";
    }
    return "?";
}

}  // namespace

// ---- helpers ------------------------------------------------------------------------------------

const ItemService::Pool* ItemService::pool_of(Tier tier, TierData kind) const {
    // The cast makes a negative tier huge, so a single comparison covers both ends. The kind is
    // not checked and must be a TierData value.
    const auto t = static_cast<size_t>(tier);
    return t < tiers_.size() ? &tiers_[t].pools[static_cast<size_t>(kind)] : nullptr;
}

void ItemService::warn_empty_pool(Tier tier, TierData kind) const {
    engine_of(*this).log().warn("item draw: the " + std::string(kind_name(kind)) +
                                " pool of tier " + std::to_string(static_cast<int>(tier)) +
                                " is empty");
}

template <class T>
std::shared_ptr<T> ItemService::random_entry(const std::vector<std::shared_ptr<T>>& list) const {
    // An empty list is answered before the generator is used, so it costs no random number.
    if (list.empty()) return nullptr;
    return list[engine_of(*this).second_rng().pick_index(list.size())];
}

// ---- the tier roll ------------------------------------------------------------------------------

Tier ItemService::get_tier_from_wave(int64_t wave) const {
    return get_tier_for_roll(wave, engine_of(*this).rng().randf_inclusive());
}

// One roll is tested against each tier from the top down, so a tier's real share is its chance
// less that of the tiers above. At wave 10 without luck or bonus, LEGENDARY has (9 - 6) * 0.0023 =
// 0.0069, RARE (9 - 2) * 0.02 = 0.14 and UNCOMMON 9 * 0.06 = 0.54. A roll of 0.1 misses LEGENDARY
// and gives RARE, whose share is 0.14 - 0.0069 = 0.1331.
Tier ItemService::get_tier_for_roll(int64_t wave, double roll) const {
    const RunData* run = run_.get(*this);
    const Utils* utils = utils_.get(*this);
    const double luck = utils ? utils->get_stat("stat_luck") : 0.0;
    const double tier_chance = run ? run->get_stat("shop_tier_chance") : 0.0;
    for (int t = static_cast<int>(LAST_TIER); t > 0; --t) {
        const TierRow& row = tiers_[static_cast<size_t>(t)];
        // Before the tier's first wave this part is negative and keeps the tier out of reach: RARE
        // at wave 1 gets (0 - 2) * 0.02 = -0.04, below any roll. Luck scales only this part; 50
        // luck multiplies it by 1.5.
        const double wave_part = (static_cast<double>(wave - 1) - row.min_wave) *
                                 row.wave_bonus_chance * (1.0 + luck / 100.0);
        double chance = row.base_chance + wave_part;
        // Raises the two upper tiers only, and before the cap is applied, so a large bonus still
        // cannot lift RARE above 0.25 or LEGENDARY above 0.08.
        if (t >= static_cast<int>(Tier::RARE)) chance *= 1.0 + tier_chance / 100.0;
        if (roll <= std::min(chance, row.max_chance)) return static_cast<Tier>(t);
    }
    return Tier::COMMON;  // base chance and cap 1: always reached
}

// ---- one draw -----------------------------------------------------------------------------------

std::shared_ptr<ItemParentData> ItemService::get_rand_item_from_wave(
    int64_t wave, TierData type, const Offers& shop_items, const Offers& prev_shop_items) const {
    // Both rolls come from the shared generator, the wanted roll first; swapping the two lines
    // would change the results for a given seed.
    const double wanted_roll = engine_of(*this).rng().randf();
    const Tier tier = get_tier_from_wave(wave);
    return draw_from_tier(tier, type, wanted_roll, shop_items, prev_shop_items);
}

std::shared_ptr<ItemParentData> ItemService::get_special_item_from_wave(
    Tier tier, TierData type, const Offers& shop_items, const Offers& prev_shop_items) const {
    const double wanted_roll = engine_of(*this).rng().randf();
    return draw_from_tier(tier, type, wanted_roll, shop_items, prev_shop_items);
}

// Works in three stages: settle the tier and its pool, mark the candidates that a ban, a narrowing
// or an ownership limit rules out, then pick uniformly among those left. The pool itself is never
// changed; the index lists and marks belong to this one draw.
std::shared_ptr<ItemParentData> ItemService::draw_from_tier(Tier tier, TierData type,
                                                            double wanted_roll,
                                                            const Offers& shop_items,
                                                            const Offers& prev_shop_items) const {
    const RunData* run = run_.get(*this);
    if (!run) {
        engine_of(*this).log().error("item draw: no run state");
        return nullptr;
    }
    const bool weapons_kind = type == TierData::WEAPONS;
    if (weapons_kind) {
        // The run's weapon tier bounds, the minimum first; then held within the tier table, so
        // that an effect past its ends still draws from a row.
        int64_t t = static_cast<int64_t>(tier);
        t = std::max(t, rule_whole(run->effects, rules::MIN_WEAPON_TIER));
        // Applied last, the maximum wins when the bounds cross: with a minimum of 2 and a maximum
        // of 1, a COMMON roll goes to 2 and ends at 1.
        t = std::min(t, rule_whole(run->effects, rules::MAX_WEAPON_TIER));
        tier = static_cast<Tier>(std::clamp<int64_t>(t, 0, static_cast<int64_t>(LAST_TIER)));
    }
    const Pool* found = pool_of(tier, type);
    if (!found || found->empty()) {
        warn_empty_pool(tier, type);
        return nullptr;
    }
    const Pool& pool = *found;
    auto weapon_at = [&](size_t i) -> const WeaponData& {
        return static_cast<const WeaponData&>(*pool[i]);
    };

    // Candidates and backup hold indices into the pool; marks take effect after every test.
    std::vector<size_t> candidates, backup;
    // The backup takes every index, while the candidates already leave out whatever is on either
    // offer list.
    for (size_t i = 0; i < pool.size(); ++i) {
        backup.push_back(i);
        if (!has_item(shop_items, pool[i].get()) && !has_item(prev_shop_items, pool[i].get()))
            candidates.push_back(i);
    }
    std::vector<bool> marked(pool.size(), false);
    // Marking does not shorten the candidate list, so later predicates still run over the same
    // indices and the order of the marking steps does not matter.
    auto mark_candidates_if = [&](auto pred) {
        for (size_t i : candidates)
            if (pred(i)) marked[i] = true;
    };

    if (weapons_kind) {
        for (const auto& ban : {std::pair{rules::NO_MELEE_WEAPONS, WeaponType::MELEE},
                                std::pair{rules::NO_RANGED_WEAPONS, WeaponType::RANGED}}) {
            // A ban is in force only while its rule's number is above 0.
            if (rule_number(run->effects, ban.first) <= 0) continue;
            const WeaponType banned = ban.second;
            mark_candidates_if([&](size_t i) { return weapon_at(i).type == banned; });
            // The ban has to reach the backup as well, or a draw without candidates could bring
            // back a banned weapon type.
            std::erase_if(backup, [&](size_t i) { return weapon_at(i).type == banned; });
        }
        // With no weapon owned there is nothing to narrow to, and the wanted roll goes unused.
        if (!run->weapons.empty()) {
            std::vector<std::string> owned_ids;
            std::vector<WeaponClass> owned_classes;
            for (const auto& w : run->weapons) {
                owned_ids.push_back(w->weapon_id);
                for (WeaponClass c : w->weapon_classes) {
                    if (std::find(owned_classes.begin(), owned_classes.end(), c) ==
                        owned_classes.end())
                        owned_classes.push_back(c);
                }
            }
            auto owned_id = [&](size_t i) { return contains(owned_ids, weapon_at(i).weapon_id); };
            auto owned_class = [&](size_t i) { return shares_class(weapon_at(i), owned_classes); };
            // The class bonus falls from BONUS_CHANCE_SAME_WEAPON_CLASS at wave 1 to nothing
            // from the wave after MAX_WAVE_ONE_WEAPON_GUARANTEED.
            const double early_waves =
                static_cast<double>(MAX_WAVE_ONE_WEAPON_GUARANTEED + 1 - run->current_wave);
            // At wave 1 the bound is 0.35 + 6 * 0.15 / 6 = 0.5, at wave 4 it is 0.425, and from
            // wave 7 it stays 0.35. Rolls below 0.2 belong to the owned-weapon branch, so the
            // class branch really gets 0.3 of the rolls at wave 1 and 0.15 from wave 7.
            const double class_bound =
                CHANCE_SAME_WEAPON_CLASS +
                std::max(0.0, early_waves * BONUS_CHANCE_SAME_WEAPON_CLASS /
                                  static_cast<double>(MAX_WAVE_ONE_WEAPON_GUARANTEED));
            // The any_of tests keep a narrowing without a match from marking every candidate. A
            // roll below 0.2 that finds no owned weapon does not go on to the class branch; the
            // draw then stays open to all candidates.
            if (wanted_roll < CHANCE_SAME_WEAPON) {
                if (std::any_of(candidates.begin(), candidates.end(), owned_id))
                    mark_candidates_if([&](size_t i) { return !owned_id(i); });
            } else if (wanted_roll < class_bound &&
                       std::any_of(candidates.begin(), candidates.end(), owned_class)) {
                mark_candidates_if([&](size_t i) { return !owned_class(i); });
            }
        }
    }

    if (type == TierData::ITEMS) {
        // Rolled for every item draw, even without a character or wanted tags, so the shared
        // generator advances by the same amount either way.
        const double tag_roll = engine_of(*this).rng().randf();
        const CharacterData* character = run->current_character.get();
        if (tag_roll < CHANCE_WANTED_ITEM_TAG && character && !character->wanted_tags.empty()) {
            // An item stays a candidate if at least one of its tags is wanted.
            mark_candidates_if([&](size_t i) {
                const auto& tags = static_cast<const ItemData&>(*pool[i]).tags;
                return std::none_of(tags.begin(), tags.end(), [&](const std::string& t) {
                    return contains(character->wanted_tags, t);
                });
            });
        }
    }

    // Owned unique items, and items held max_nb times, are not drawn again.
    std::vector<std::string> held_out;
    // Copies held per item id. The run lists each copy separately, so they have to be added up
    // here.
    std::vector<std::pair<std::string, int64_t>> counts;
    for (const auto& item : run->items) {
        if (item->unique) held_out.push_back(item->my_id);
        // A max_nb of -1 means no limit, so such items are not counted.
        if (item->max_nb == -1) continue;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == item->my_id; });
        if (it == counts.end()) it = counts.insert(counts.end(), {item->my_id, 0});
        // Counts this copy before comparing: with max_nb 2 the first copy gives 1 and passes, the
        // second gives 2 and holds the item out. Further copies add the id again, which does no
        // harm to a membership test.
        if (++it->second >= item->max_nb) held_out.push_back(item->my_id);
    }
    if (!held_out.empty())
        mark_candidates_if([&](size_t i) { return contains(held_out, pool[i]->my_id); });

    std::erase_if(candidates, [&](size_t i) { return marked[i]; });
    // With no candidate left, the backup (which lost only the banned weapons) and then the whole
    // pool answer, so a draw may repeat an offer or an owned unique item.
    auto& rng = engine_of(*this).second_rng();
    // The pick is a position in the index list, not in the pool: with candidates {1, 4}, a pick of
    // 1 returns pool[4].
    if (!candidates.empty()) return pool[candidates[rng.pick_index(candidates.size())]];
    if (!backup.empty()) return pool[backup[rng.pick_index(backup.size())]];
    return pool[rng.pick_index(pool.size())];
}

// ---- shop offers and start picks ----------------------------------------------------------------

std::vector<TierData> ItemService::shop_slot_kinds(int number, const Offers& locked_items) const {
    const RunData* run = run_.get(*this);
    // The guarantee follows the run's current wave, not the wave passed to the shop functions;
    // without a run it counts as wave 1.
    const int64_t wave = run ? run->current_wave : 1;
    const bool weapon_slots = run && rule_number(run->effects, rules::WEAPON_SLOT) > 0;
    // Weapons the player has locked use up the guarantee, so with two locked at wave 1 no new slot
    // is forced to be a weapon.
    int64_t taken = std::count_if(locked_items.begin(), locked_items.end(), [](const ShopOffer& o) {
        return o.item && o.item->get_category() == static_cast<int>(Category::WEAPON);
    });
    // Both comparisons are strict: waves 1 and 2 guarantee two weapons, waves 3 to 5 one, and wave
    // 6 onwards none.
    const int64_t guaranteed = wave < MAX_WAVE_TWO_WEAPONS_GUARANTEED  ? 2
                               : wave < MAX_WAVE_ONE_WEAPON_GUARANTEED ? 1
                                                                       : 0;
    std::vector<TierData> kinds;
    for (int slot = 0; slot < number; ++slot) {
        // The guarantee is met by the first slots: three slots at wave 1 with nothing locked
        // become weapon, weapon, item.
        bool weapon = taken < guaranteed;
        // From wave 4 each slot also has a 0.35 chance. The roll stands left of the || so that it
        // is made even for a guaranteed slot; reversing the operands would skip it and shift the
        // shared generator.
        if (wave > MAX_WAVE_TWO_WEAPONS_GUARANTEED)
            weapon = engine_of(*this).rng().randf() < CHANCE_WEAPON || weapon;
        if (weapon) ++taken;
        // Without weapon slots a weapon becomes an item, though it was still counted in taken.
        kinds.push_back(weapon && weapon_slots ? TierData::WEAPONS : TierData::ITEMS);
    }
    return kinds;
}

ItemService::Offers ItemService::get_shop_items(int64_t wave, int number, const Offers& shop_items,
                                                const Offers& locked_items) const {
    Offers offers;
    // All slot kinds are settled before the first entry is drawn. Passing the growing list to each
    // draw keeps the slots of one shop different, while shop_items shuts out the offers shown
    // before.
    for (TierData kind : shop_slot_kinds(number, locked_items)) {
        if (auto entry = get_rand_item_from_wave(wave, kind, offers, shop_items))
            offers.push_back({entry, wave});
    }
    return offers;
}

ItemService::Offers ItemService::get_special_shop_items(int64_t wave, Tier tier, int number,
                                                        const Offers& shop_items,
                                                        const Offers& locked_items) const {
    Offers offers;
    for (TierData kind : shop_slot_kinds(number, locked_items)) {
        // The tier is fixed here, so the wave serves only as the price wave stored in each offer.
        if (auto entry = get_special_item_from_wave(tier, kind, offers, shop_items))
            offers.push_back({entry, wave});
    }
    return offers;
}

ItemService::Offers ItemService::get_challenge_start_items(int64_t wave, Tier /*tier*/, int number,
                                                           bool born_weapon) const {
    // With weapons allowed, the kinds follow the shop's guarantee for the run's wave, with no
    // locked offers. The max keeps a negative number from becoming an enormous vector size.
    const std::vector<TierData> kinds =
        born_weapon ? shop_slot_kinds(number, {})
                    : std::vector<TierData>(std::max(number, 0), TierData::ITEMS);
    Offers offers;
    for (TierData kind : kinds) {
        // Each slot rolls its own tier, so one set of picks can mix tiers.
        const Tier tier = get_challenge_rand_tier(wave);
        if (auto entry = get_special_item_from_wave(tier, kind, offers))
            offers.push_back({entry, wave});
    }
    return offers;
}

Tier ItemService::get_challenge_rand_tier(int64_t wave) const {
    const App* app = app_.get(*this);
    const Types* config = app ? app->config() : nullptr;
    const Utils* utils = utils_.get(*this);
    // The empty test also protects the back() call below, which needs at least one row.
    if (!config || !utils || config->DTChallengeTier.get_data_list().empty()) {
        engine_of(*this).log().warn("item draw: no challenge tier rows");
        return Tier::COMMON;
    }
    const GameDRChallengeTier* row = config->DTChallengeTier.get(wave);
    if (!row) row = &config->DTChallengeTier.get_data_list().back();
    // More than four weights is a table fault: the extra ones count as LEGENDARY.
    const size_t index =
        std::min(utils->get_rand_index(row->weights), static_cast<size_t>(LAST_TIER));
    // The position of the chosen weight is the tier itself: index 0 is COMMON, index 3 LEGENDARY.
    return static_cast<Tier>(index);
}

// ---- item boxes and drops -----------------------------------------------------------------------

std::shared_ptr<ItemData> ItemService::process_item_box(
    int64_t wave, const ConsumableData* /*consumable*/) const {
    const RunData* run = run_.get(*this);
    // Without a run this is empty, and the draw itself then logs an error and returns null.
    const Offers locked = run ? run->locked_shop_items : Offers{};
    // The ITEMS pools hold only entries of `items`.
    return std::static_pointer_cast<ItemData>(
        get_rand_item_from_wave(wave, TierData::ITEMS, locked));
}

std::shared_ptr<ItemData> ItemService::process_special_item_box(int64_t /*wave*/) const {
    const RunData* run = run_.get(*this);
    const Offers locked = run ? run->locked_shop_items : Offers{};
    // 25 of the 100 possible numbers, 0 to 24, give LEGENDARY.
    const Tier tier =
        engine_of(*this).second_rng().randi_range(0, 99) < 25 ? Tier::LEGENDARY : Tier::RARE;
    return std::static_pointer_cast<ItemData>(
        get_special_item_from_wave(tier, TierData::ITEMS, locked));
}

std::shared_ptr<ConsumableData> ItemService::get_consumable_to_drop(Tier tier) const {
    const Pool* pool = pool_of(tier, TierData::CONSUMABLES);
    // Tested here although random_entry also copes with an empty list, because only this path logs
    // the warning.
    if (!pool || pool->empty()) {
        warn_empty_pool(tier, TierData::CONSUMABLES);
        return nullptr;
    }
    return std::static_pointer_cast<ConsumableData>(random_entry(*pool));
}

// ---- level-up upgrades --------------------------------------------------------------------------

std::shared_ptr<UpgradeData> ItemService::get_upgrade_data(int64_t level) const {
    // Rolled even when a fixed level replaces the result, so each call takes the same number of
    // rolls from the shared generator. The level stands in for the wave.
    Tier tier = get_tier_from_wave(level);
    if (level == 5) {
        tier = Tier::UNCOMMON;
    } else if (level == 10 || level == 15 || level == 20) {
        tier = Tier::RARE;
    } else if (level >= 25 && level % 5 == 0) {
        tier = Tier::LEGENDARY;
    }
    const RunData* run = run_.get(*this);
    // Comes last, so a gold-challenge run overrides the fixed levels too: level 5 gives LEGENDARY
    // instead of UNCOMMON.
    if (run && run->is_gold_challenge) tier = Tier::LEGENDARY;
    const Pool* pool = pool_of(tier, TierData::UPGRADES);
    if (!pool || pool->empty()) {
        warn_empty_pool(tier, TierData::UPGRADES);
        return nullptr;
    }
    return std::static_pointer_cast<UpgradeData>(random_entry(*pool));
}

// Compares upgrade_id alone, so the same upgrade at another tier counts as a repeat. Null entries
// in the list are skipped.
bool ItemService::is_upgrade_already_added(const Upgrades& list, const UpgradeData& upgrade) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& u) { return u && u->upgrade_id == upgrade.upgrade_id; });
}

template <class Draw>
ItemService::Upgrades ItemService::draw_upgrades(int number, const Upgrades& old_upgrades,
                                                 Draw draw_one) const {
    Upgrades chosen;
    for (int slot = 0; slot < number; ++slot) {
        auto upgrade = draw_one();
        // The limit makes the loop end when the pool has too few different ids: with two ids and
        // four slots, the later slots use up their 50 redraws and keep the repeat. A null draw
        // ends the slot at once and leaves it out, so the result can be shorter than number.
        for (int redraw = 0; upgrade && redraw < MAX_UPGRADE_REDRAWS &&
                             (is_upgrade_already_added(chosen, *upgrade) ||
                              is_upgrade_already_added(old_upgrades, *upgrade));
             ++redraw) {
            upgrade = draw_one();
        }
        if (upgrade) chosen.push_back(std::move(upgrade));
    }
    return chosen;
}

ItemService::Upgrades ItemService::get_upgrades(int64_t level, int number,
                                                const Upgrades& old_upgrades) const {
    // Every redraw calls get_upgrade_data again, so at a level without a fixed tier the tier is
    // rolled anew as well.
    return draw_upgrades(number, old_upgrades, [&] { return get_upgrade_data(level); });
}

Tier ItemService::get_upgrade_tier_for_claim_all(int64_t tier_index) {
    if (tier_index <= 1) return Tier::UNCOMMON;
    if (tier_index <= 4) return Tier::RARE;
    return Tier::LEGENDARY;
}

ItemService::Upgrades ItemService::get_claim_all_pool(Tier tier) const {
    Upgrades pool;
    for (const auto& u : upgrades) {
        // The null and empty tests must come before the key is read. Only the first effect
        // decides; a claim-all stat in a later effect does not count.
        if (u->tier != tier || u->effects.empty() || !u->effects.front()) continue;
        const std::string& key = u->effects.front()->key;
        if (std::find(claim_all_stats.begin(), claim_all_stats.end(), key) != claim_all_stats.end())
            pool.push_back(u);
    }
    return pool;
}

std::shared_ptr<UpgradeData> ItemService::get_upgrade_data_for_claim_all(
    int64_t /*level*/, const Upgrades& pool) const {
    return random_entry(pool);
}

ItemService::Upgrades ItemService::get_upgrades_for_claim_all(int64_t level, int number,
                                                              const Upgrades& old_upgrades,
                                                              int64_t tier_index) const {
    const Tier tier = get_upgrade_tier_for_claim_all(tier_index);
    // Built once and shared by every draw and redraw below, since building it scans the whole
    // upgrade list.
    const Upgrades pool = get_claim_all_pool(tier);
    if (pool.empty()) {
        engine_of(*this).log().warn("item draw: no claim-all upgrades of tier " +
                                    std::to_string(static_cast<int>(tier)));
        return {};
    }
    return draw_upgrades(number, old_upgrades,
                         [&] { return get_upgrade_data_for_claim_all(level, pool); });
}

std::shared_ptr<UpgradeData> ItemService::get_next_level_stat(
    const std::shared_ptr<UpgradeData>& upgrade) const {
    if (!upgrade) return nullptr;
    // At LEGENDARY no entry has the next tier, so the loop finds nothing and the caller gets the
    // same pointer back. The same happens when the catalogue simply has no higher version.
    const int next = static_cast<int>(upgrade->tier) + 1;
    for (const auto& u : upgrades) {
        if (u->upgrade_id == upgrade->upgrade_id && static_cast<int>(u->tier) == next) return u;
    }
    return upgrade;
}

// ---- fixed-odds tier and level start items ------------------------------------------------------

Tier ItemService::random_item_tier() const {
    const int64_t n = engine_of(*this).second_rng().randi_range(0, 99);
    // The limits add up the odds: 0 to 59, 60 to 79, 80 to 94 and 95 to 99 make 60, 20, 15 and 5
    // numbers.
    if (n < 60) return Tier::COMMON;
    if (n < 80) return Tier::UNCOMMON;
    if (n < 95) return Tier::RARE;
    return Tier::LEGENDARY;
}

std::vector<std::shared_ptr<ItemData>> ItemService::get_level_start_items() const {
    constexpr int SLOTS = 5;
    std::vector<std::shared_ptr<ItemData>> chosen;
    // Lists the tier's unlocked items not yet taken, compared by object. It dereferences pool_of
    // without a test, so it may only be called with tiers 0 to LAST_TIER, as both loops below do.
    auto not_chosen = [&](Tier tier) {
        std::vector<std::shared_ptr<ItemData>> left;
        for (const auto& e : *pool_of(tier, TierData::ITEMS)) {
            auto item = std::static_pointer_cast<ItemData>(e);
            if (std::find(chosen.begin(), chosen.end(), item) == chosen.end())
                left.push_back(std::move(item));
        }
        return left;
    };
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int drawn = static_cast<int>(random_item_tier());
        // A tier with nothing left gives way to the tiers below it, then to those above.
        std::vector<std::shared_ptr<ItemData>> left;
        // Each loop stops at the first tier that still has something. A drawn RARE tries 2, 1 and
        // 0, and only then 3.
        for (int t = drawn; t >= 0 && left.empty(); --t) left = not_chosen(static_cast<Tier>(t));
        for (int t = drawn + 1; t <= static_cast<int>(LAST_TIER) && left.empty(); ++t)
            left = not_chosen(static_cast<Tier>(t));
        // Reached only when every tier is used up; the caller then gets fewer than five items.
        if (left.empty()) {
            engine_of(*this).log().warn("item draw: fewer than five items to start with");
            break;
        }
        chosen.push_back(random_entry(left));
    }
    return chosen;
}

}  // namespace game
