/*
 * Compares a stored record with a model of the same record and removes the fields whose values are
 * of the wrong kind, going down through nested maps. The paths it reports fit find_field() and
 * set_field(), which read or fill the same place in another record, and field_name(), which prints
 * them.
 */
#include "game/singletons/data/stored_field_kinds.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

bool is_whole_32(const engine::Variant& v) {
    if (!v.is_number()) return false;
    const double d = v.to_real();
    // 3.0 passes and 3.5 fails the truncation test; 2147483648 is whole but one above the upper
    // bound. NaN fails because it does not equal itself, and infinity fails the range.
    return std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() &&
           d <= std::numeric_limits<int32_t>::max();
}

// Whether a stored value is of the kind the form holds; maps are checked by the caller.
bool of_its_kind(const engine::Variant& stored, const engine::Variant& form) {
    using Type = engine::Variant::Type;
    switch (form.type()) {
        case Type::INT: return is_whole_32(stored);
        case Type::REAL: return stored.is_number();
        case Type::BOOL:
            return stored.is_bool() ||
                   (stored.is_number() && (stored.to_real() == 0 || stored.to_real() == 1));
        case Type::STRING: return stored.is_string();
        case Type::ARRAY: return stored.is_array();
        case Type::DICTIONARY: return stored.is_dictionary();
        default: return true;
    }
}

// `path` is shared by all levels of the recursion: each push is matched by a pop, so a copy taken
// at a wrong field names it in full from the record down.
void drop_in(engine::Dictionary& stored, const engine::Dictionary& form, FieldPath& path,
             std::vector<FieldPath>& dropped) {
    std::vector<std::string> wrong;
    for (auto& [key, value] : stored) {
        const engine::Variant* kept = form.find(key);
        if (!kept || kept->is_nil()) continue;
        path.push_back(key);
        if (!of_its_kind(value, *kept)) {
            wrong.push_back(key);
            dropped.push_back(path);
        } else if (kept->is_dictionary()) {
            drop_in(value.as_dict(), kept->as_dict(), path, dropped);
        }
        path.pop_back();
    }
    for (const std::string& key : wrong) stored.erase(key);
}

}  // namespace

std::string field_name(const FieldPath& path) {
    std::string out;
    for (const std::string& key : path) out += (out.empty() ? "" : ".") + key;
    return out;
}

std::vector<FieldPath> drop_damaged_fields(engine::Variant& stored, const engine::Variant& form) {
    std::vector<FieldPath> dropped;
    if (!stored.is_dictionary() || !form.is_dictionary()) return dropped;
    FieldPath path;
    drop_in(stored.as_dict(), form.as_dict(), path, dropped);
    return dropped;
}

// An empty path answers the record itself. The pointer leads into `record`, so it must not outlive
// it.
const engine::Variant* find_field(const engine::Variant& record, const FieldPath& path) {
    const engine::Variant* at = &record;
    for (const std::string& key : path) {
        if (!at->is_dictionary()) return nullptr;
        at = at->as_dict().find(key);
        if (!at) return nullptr;
    }
    return at;
}

void set_field(engine::Variant& record, const FieldPath& path, engine::Variant value) {
    engine::Variant* at = &record;
    for (const std::string& key : path) {
        // Whatever stands in the way is replaced: setting {"volume", "music"} where volume holds 5
        // turns the 5 into an empty map first.
        if (!at->is_dictionary()) *at = engine::Dictionary();
        engine::Variant* next = at->as_dict().find(key);
        if (!next) {
            // The null placeholder gives the key a place to point at; if more keys follow, the
            // next round turns it into a map.
            at->as_dict().set(key, engine::Variant());
            next = at->as_dict().find(key);
        }
        at = next;
    }
    *at = std::move(value);
}

}  // namespace game
