// The loadout of RunData: items and weapons joining and leaving the run with their effects,
// weapon sets, per-weapon bonuses, appearances and weapon slots.
#include <algorithm>
#include <set>

#include "engine/engine.h"
#include "game/effects/effects_table.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/run_data.h"

namespace game {

// Runs the item's own effects, then its level effects; a null item does nothing. Sets, per-weapon
// bonuses and linked stats are left to the caller, which refreshes them afterwards.
void RunData::apply_item_effects(const ItemParentData* item_data) {
    if (!item_data) return;
    for (const auto& effect : item_data->effects) effect->apply(effect_context(*this));
    for (const auto& effect : item_data->level_effects) effect->apply(effect_context(*this));
    check_stat_challenges();
}

void RunData::unapply_item_effects(const ItemParentData* item_data) {
    if (!item_data) return;
    for (const auto& effect : item_data->effects) effect->unapply(effect_context(*this));
    for (const auto& effect : item_data->level_effects) effect->unapply(effect_context(*this));
    check_stat_challenges();
}

// The same item may be added repeatedly, and each time it takes another entry and applies its
// effects again. Effects go in before the weapon bonuses are refreshed, because they can change
// the rule lists that refresh reads.
void RunData::add_item(std::shared_ptr<ItemData> item, bool display) {
    if (!item) return;
    items.push_back(item);
    apply_item_effects(item.get());
    if (display) add_appearances(*item);
    update_weapon_bonuses();
    recompute_linked_stats();
}

void RunData::remove_item(const std::shared_ptr<ItemData>& item) {
    // Matches by pointer, so an equal item in a different object is not found.
    auto held = std::find(items.begin(), items.end(), item);
    if (held == items.end()) return;
    // Keeps the item alive past the erase, which may drop the list's reference and, if the caller
    // passed the list element itself, changes what `item` refers to.
    std::shared_ptr<ItemData> removed = *held;
    items.erase(held);
    unapply_item_effects(removed.get());
    init_appearances_displayed();
    update_weapon_bonuses();
    if (auto* mastery = service<MasteryManager>(*this)) mastery->remove_stat_to_run_data();
    recompute_linked_stats();
}

// Does not check for a free slot; callers ask has_weapon_slot_available first if the limit
// matters. Sets are refreshed before the per-weapon bonuses, so bonus entries that a set effect
// contributes are already in the table when those are counted.
void RunData::add_weapon(std::shared_ptr<WeaponData> weapon, bool is_starting) {
    if (!weapon) return;
    if (is_starting) starting_weapon = weapon;
    weapons.push_back(weapon);
    apply_item_effects(weapon.get());
    update_sets();
    update_weapon_bonuses();
    recompute_linked_stats();
}

void RunData::remove_weapon(const std::shared_ptr<WeaponData>& weapon) {
    if (!weapon) return;
    auto held = std::find_if(weapons.begin(), weapons.end(),
                             [&](const auto& w) { return w->my_id == weapon->my_id; });
    if (held == weapons.end()) return;
    std::shared_ptr<WeaponData> removed = weapon;  // the caller may pass the held element itself
    weapons.erase(held);
    unapply_item_effects(removed.get());
    update_sets();
    update_weapon_bonuses();
    recompute_linked_stats();
}

// The total limit is tested first, then the limit of the type. With 6 slots, a melee cap of 3 and
// 3 melee weapons held, -1 gives true, but melee gives false since 3 < min(6, 3) fails.
bool RunData::has_weapon_slot_available(int weapon_type) const {
    const auto slots = rule_whole(effects, rules::WEAPON_SLOT);
    const auto held = static_cast<int64_t>(weapons.size());
    if (held >= slots) return false;
    if (weapon_type < 0) return true;
    const bool melee = weapon_type == static_cast<int>(WeaponType::MELEE);
    const double cap =
        rule_number(effects, melee ? rules::MAX_MELEE_WEAPONS : rules::MAX_RANGED_WEAPONS);
    const auto of_type = std::count_if(weapons.begin(), weapons.end(), [&](const auto& w) {
        return static_cast<int>(w->type) == weapon_type;
    });
    return static_cast<double>(of_type) < std::min(static_cast<double>(slots), cap);
}

bool RunData::can_combine(const WeaponData& weapon_data) const {
    const auto copies = std::count_if(weapons.begin(), weapons.end(),
                                      [&](const auto& w) { return w->my_id == weapon_data.my_id; });
    // A held `weapon_data` counts as one of the two copies. The tier must be strictly below the
    // maximum, so a weapon already at the maximum tier cannot combine.
    return copies >= 2 && weapon_data.upgrades_into &&
           static_cast<double>(weapon_data.tier) < rule_number(effects, rules::MAX_WEAPON_TIER);
}

void RunData::sort_appearances() {
    // The stable sort keeps appearances of equal depth in the order they were added.
    std::stable_sort(appearances_displayed.begin(), appearances_displayed.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
}

void RunData::add_appearances(const ItemData& item) {
    for (const auto& appearance : item.item_appearances) {
        if (!appearance) {
            engine_of(*this).log().print("appearance is null : " + item.name);
            continue;
        }
        // OTHER appearances pile up without limit, while every other position shows one at a time.
        if (appearance->position == Position::OTHER) {
            appearances_displayed.push_back(appearance);
        } else {
            auto shown =
                std::find_if(appearances_displayed.begin(), appearances_displayed.end(),
                             [&](const auto& a) { return a->position == appearance->position; });
            if (shown == appearances_displayed.end()) {
                appearances_displayed.push_back(appearance);
            } else if (appearance->display_priority >= (*shown)->display_priority) {
                appearances_displayed.erase(shown);
                appearances_displayed.push_back(appearance);
            }
        }
        sort_appearances();
    }
}

// Rebuilds the sets from the held weapons instead of adjusting them. A weapon counts once for each
// class it lists, and copies count separately: weapons with classes {A, B}, {A} and {B} give A 2
// and B 2.
void RunData::update_sets() {
    // Takes off exactly the effects recorded last time; the current weapons no longer tell which
    // bonuses were in force.
    for (const auto& [weapon_class, effect] : active_set_effects)
        effect->unapply(effect_context(*this));
    active_set_effects.clear();
    active_sets.clear();
    for (const auto& weapon : weapons) {
        for (WeaponClass c : weapon->weapon_classes) {
            auto counted = std::find_if(active_sets.begin(), active_sets.end(),
                                        [&](const auto& entry) { return entry.first == c; });
            if (counted == active_sets.end()) {
                active_sets.emplace_back(c, 1);
            } else {
                counted->second += 1;
            }
        }
    }
    const auto* catalogue = service<ItemService>(*this);
    for (const auto& [weapon_class, count] : active_sets) {
        // A single weapon of a class earns no bonus, though its count stays in `active_sets`.
        if (count < 2) continue;
        // This local pointer must outlive the loop below, since `bonuses` points into the set.
        const auto set = catalogue ? catalogue->get_set(weapon_class) : std::make_shared<SetData>();
        const SetData::Bonuses* bonuses = set->bonuses_for(static_cast<int>(count));
        if (!bonuses) continue;
        for (const auto& effect : *bonuses) {
            effect->apply(effect_context(*this));
            active_set_effects.emplace_back(weapon_class, effect);
        }
    }
}

// Reads `items`, `weapons` and `active_set_effects`, so all three must be laid back before this
// runs. Clearing first keeps a repeated call from recording contributions twice.
void RunData::restore_effect_contributions() {
    effect_contributions.clear();
    auto restore = [this](const ItemParentData& held) {
        for (const auto& effect : held.effects) effect->restore_contribution(*this);
        for (const auto& effect : held.level_effects) effect->restore_contribution(*this);
    };
    for (const auto& item : items) restore(*item);
    for (const auto& weapon : weapons) restore(*weapon);
    for (const auto& [weapon_class, effect] : active_set_effects)
        effect->restore_contribution(*this);
}

// Counts by `weapon_id`, not the `my_id` used for removing and combining. For ids a, a, b, the
// unique list is applied once (only b is held once), the precise list twice (two distinct ids) and
// the additional list three times.
void RunData::update_weapon_bonuses(bool change_table) {
    std::vector<std::string> ids;
    for (const auto& weapon : weapons) ids.push_back(weapon->weapon_id);
    const std::set<std::string> distinct(ids.begin(), ids.end());
    int64_t held_once = 0;
    for (const std::string& id : distinct) {
        if (std::count(ids.begin(), ids.end(), id) == 1) ++held_once;
    }
    reapply_bonus_list(unique_effects, rules::UNIQUE_WEAPON_EFFECTS, held_once, change_table);
    reapply_bonus_list(precise_effects, rules::PRECISE_WEAPON_EFFECTS,
                       static_cast<int64_t>(distinct.size()), change_table);
    reapply_bonus_list(additional_weapon_effects, rules::ADDITIONAL_WEAPON_EFFECTS,
                       static_cast<int64_t>(weapons.size()), change_table);
}

// Takes off what `records` says was added, even if the rule list has changed since, then adds the
// present entries `times` over. An entry worth 5 at two times leaves two records of 5; the next
// call at three times subtracts 10 and adds 15. With `times` 0 it only takes off.
void RunData::reapply_bonus_list(std::vector<std::pair<std::string, int64_t>>& records,
                                 ListRule<StatEntry> list, int64_t times, bool change_table) {
    // A missing key starts at 0.
    auto add = [&](const std::string& key, int64_t amount) {
        if (change_table) add_to_number(effects[key], amount);
    };
    for (const auto& [key, amount] : records) add(key, -amount);
    records.clear();
    // Read into a separate list before anything is added, as `add` writes to the same table the
    // entries come from.
    const std::vector<StatEntry> entries = rule_entries(effects, list);
    for (int64_t n = 0; n < times; ++n) {
        for (const StatEntry& entry : entries) {
            add(entry.stat, entry.value);
            records.emplace_back(entry.stat, entry.value);
        }
    }
}

// The last step of each add and remove operation, so the reset comes after the set and per-weapon
// bonuses have settled. Without the service it does nothing.
void RunData::recompute_linked_stats() {
    if (auto* linked = linked_.get(*this)) linked->reset();
}

// Called at the end of both applying and unapplying an item's effects, which is before the sets
// and per-weapon bonuses are refreshed.
void RunData::check_stat_challenges() {
    if (auto* manager = challenge_manager_.get(*this)) manager->check_stat_challenges();
}

}  // namespace game
