#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/rounding.h"

namespace game {

// A number field of a class of weapon numbers, reached by its name: the bonuses of the effects
// table name the field they change ("damage", "piercing", ...). Exactly one of the two member
// pointers is set; a real written into a whole-number field is cut toward zero.
template <class T>
struct NumberField {
    std::string_view name;
    int64_t T::*whole = nullptr;
    double T::*real = nullptr;
};

template <class T, class Fields>
std::optional<double> read_number_field(const T& stats, const Fields& fields,
                                        std::string_view name) {
    for (const auto& f : fields) {
        if (f.name != name) continue;
        return f.whole ? static_cast<double>(stats.*(f.whole)) : stats.*(f.real);
    }
    return std::nullopt;
}

template <class T, class Fields>
bool write_number_field(T& stats, const Fields& fields, std::string_view name, double value) {
    for (const auto& f : fields) {
        if (f.name != name) continue;
        if (f.whole) {
            stats.*(f.whole) = engine::to_whole(value);
        } else {
            stats.*(f.real) = value;
        }
        return true;
    }
    return false;
}

}  // namespace game
