/*
 * Recognises a stored record by its keys: is_stored_record() looks them up in a single object, and
 * is_list_of_records() applies that test to the elements of a list.
 */
#include "game/singletons/data/stored_keys.h"

#include <algorithm>

namespace game {

namespace {

bool holds_its_kind(const engine::Variant& value, StoredKey::Holds holds) {
    switch (holds) {
        case StoredKey::Holds::ANY: return true;
        case StoredKey::Holds::MAP: return value.is_dictionary();
        case StoredKey::Holds::LIST: return value.is_array();
    }
    return false;
}

}  // namespace

bool is_stored_record(const engine::Variant& stored, std::span<const StoredKey> keys) {
    if (!stored.is_dictionary()) return false;
    bool holds_a_key = false;
    for (const StoredKey& key : keys) {
        const engine::Variant* value = stored.as_dict().find(key.name);
        // A missing key is no fault by itself, but a present one of the wrong kind rejects the
        // whole record.
        if (!value) continue;
        if (!holds_its_kind(*value, key.holds)) return false;
        holds_a_key = true;
    }
    return holds_a_key;
}

bool is_list_of_records(const engine::Variant& stored, std::span<const StoredKey> keys) {
    if (!stored.is_array()) return false;
    const engine::Array& list = stored.as_array();
    // An empty list passes, although an empty object does not.
    return std::all_of(list.begin(), list.end(),
                       [keys](const engine::Variant& v) { return is_stored_record(v, keys); });
}

}  // namespace game
