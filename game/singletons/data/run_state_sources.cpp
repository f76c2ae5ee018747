/*
 * Finds the live resource behind a stored value in one of two ways. Content entries are searched
 * for by id or name and handed out as the very objects the services hold, so changing one changes
 * it for every holder. Records are instead built new from a checked copy of their stored
 * dictionary. The services and the background list are held by plain pointer, so they must outlive
 * this object.
 */
#include "game/singletons/data/run_state_sources.h"

#include "game/singletons/challenge_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"

namespace game {

namespace {

// The first entry with that `my_id`; a stored id of another kind matches nothing.
template <class T>
std::shared_ptr<T> by_id(const std::vector<std::shared_ptr<T>>& entries,
                         const engine::Variant& id) {
    // Tested before the loop because as_string is meant for a string; a null id ends here too.
    if (!id.is_string()) return nullptr;
    for (const auto& entry : entries) {
        if (entry->my_id == id.as_string()) return entry;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ItemData> RunStateSources::item(const engine::Variant& id) const {
    if (!catalogue_) return nullptr;
    // The order decides when an item and a character share an id: the item wins.
    if (auto found = by_id(catalogue_->items, id)) return found;
    return by_id(catalogue_->characters, id);
}

std::shared_ptr<WeaponData> RunStateSources::weapon(const engine::Variant& id) const {
    return catalogue_ ? by_id(catalogue_->weapons, id) : nullptr;
}

std::shared_ptr<CharacterData> RunStateSources::character(const engine::Variant& id) const {
    return catalogue_ ? by_id(catalogue_->characters, id) : nullptr;
}

std::shared_ptr<ItemParentData> RunStateSources::item_or_weapon(const engine::Variant& id) const {
    if (!catalogue_) return nullptr;
    if (auto found = by_id(catalogue_->items, id)) return found;
    return by_id(catalogue_->weapons, id);
}

std::shared_ptr<ChallengeData> RunStateSources::challenge(const engine::Variant& id) const {
    return challenges_ ? by_id(challenges_->challenges, id) : nullptr;
}

std::shared_ptr<BackgroundData> RunStateSources::background(
    const engine::Variant& lower_name) const {
    if (!backgrounds_ || !lower_name.is_string()) return nullptr;
    for (const auto& background : *backgrounds_) {
        // The stored name is already lower-case, so only the background's side is lowered. With
        // two names that differ only in case, the first in the list is found.
        if (Text::lower(background->name) == lower_name.as_string()) return background;
    }
    return nullptr;
}

bool RunStateSources::checked(const engine::Variant& stored, engine::Dictionary& out) const {
    if (!stored.is_dictionary()) return false;
    out = stored.as_dict();
    // The paths are checked on the copy before any caller builds from it, so a refused path does
    // not reach the new record.
    paths_.check(out);
    return true;
}

std::shared_ptr<Effect> RunStateSources::effect(const engine::Variant& stored) const {
    engine::Dictionary record;
    // Effects need the catalogue because its registry rebuilds them; the other records are built
    // without any service.
    if (!catalogue_ || !checked(stored, record)) return nullptr;
    return catalogue_->effects.rebuild(record);
}

std::shared_ptr<RangedWeaponStats> RunStateSources::weapon_stats(
    const engine::Variant& stored) const {
    engine::Dictionary record;
    if (!checked(stored, record)) return nullptr;
    // The result is a RangedWeaponStats whatever weapon the numbers came from.
    auto stats = std::make_shared<RangedWeaponStats>();
    stats->deserialize_and_merge(record);
    return stats;
}

std::shared_ptr<BurningData> RunStateSources::burning(const engine::Variant& stored) const {
    engine::Dictionary record;
    if (!checked(stored, record)) return nullptr;
    auto burning = std::make_shared<BurningData>();
    burning->deserialize_and_merge(record);
    return burning;
}

std::shared_ptr<ItemAppearanceData> RunStateSources::appearance(
    const engine::Variant& stored) const {
    engine::Dictionary record;
    if (!checked(stored, record)) return nullptr;
    auto appearance = std::make_shared<ItemAppearanceData>();
    appearance->deserialize_and_merge(record);
    return appearance;
}

}  // namespace game
