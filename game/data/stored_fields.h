#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"

namespace game::stored_fields {

// Readers of the records that the save files hold. Each takes the stored value at `key` into
// `field` when it is of a usable kind and answers whether it did; a missing key, null or a
// value of another kind leaves the field as it is. Numbers arrive as reals: whole-number
// fields are cut toward zero.

inline bool take_whole(const engine::Dictionary& stored, std::string_view key, int64_t& field) {
    const engine::Variant* v = stored.find(key);
    if (!v || !(v->is_number() || v->is_bool())) return false;
    field = v->to_int();
    return true;
}

inline bool take_real(const engine::Dictionary& stored, std::string_view key, double& field) {
    const engine::Variant* v = stored.find(key);
    if (!v || !v->is_number()) return false;
    field = v->to_real();
    return true;
}

inline bool take_flag(const engine::Dictionary& stored, std::string_view key, bool& field) {
    const engine::Variant* v = stored.find(key);
    if (!v || !(v->is_bool() || v->is_number())) return false;
    field = v->to_bool();
    return true;
}

// The default rule of the other-data records: a field that still holds its default takes the
// stored value (when it is of a usable kind); a field that another service has changed from
// its default keeps its value.
inline void merge_duplicates(int64_t& field, const engine::Dictionary& stored, std::string_view key,
                             int64_t default_value) {
    if (field == default_value) take_whole(stored, key, field);
}

inline void merge_duplicates(bool& field, const engine::Dictionary& stored, std::string_view key,
                             bool default_value) {
    if (field == default_value) take_flag(stored, key, field);
}

}  // namespace game::stored_fields
