#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

namespace game {

// The first thing found wrong while records are built from one row.
struct ConfigFault {
    std::string key;
    std::string problem;
    explicit operator bool() const { return !problem.empty(); }
};

// Hands a record's constructor the values of one JSON row object, key by key, and notes the
// first required key that is missing or has the wrong shape. Plain values come back exactly as
// parsed; nested records and lists of them are built by their own constructors, which take a
// reader of their object.
class ConfigRowReader {
public:
    // `path` prefixes the keys named in faults ("waves[3]" for a wave of a zone row).
    ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault, std::string path = "");

    // The value under a required key; null (and a fault) when the key is absent.
    engine::Variant plain(std::string_view key);
    // The value under a key that may be absent or null; null then, without a fault.
    engine::Variant optional(std::string_view key) const;

    // A nested record built from the object under a required key.
    template <class T>
    T nested(std::string_view key) {
        const engine::Variant* value = require(key);
        if (value && !value->is_dictionary()) fail(path_of(key), "is not an object");
        ConfigRowReader inner(value && value->is_dictionary() ? value->as_dict() : empty(), fault_,
                              path_of(key));
        return T(inner);
    }

    // One nested record per object of the array under a required key, in array order.
    template <class T>
    std::vector<T> list(std::string_view key) {
        std::vector<T> out;
        const engine::Variant* value = require(key);
        if (!value) return out;
        if (!value->is_array()) {
            fail(path_of(key), "is not a list");
            return out;
        }
        const engine::Array& items = value->as_array();
        out.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            std::string item_path = path_of(key) + "[" + std::to_string(i) + "]";
            if (!items[i].is_dictionary()) {
                fail(item_path, "is not an object");
                continue;
            }
            ConfigRowReader inner(items[i].as_dict(), fault_, item_path);
            out.emplace_back(inner);
        }
        return out;
    }

private:
    const engine::Variant* require(std::string_view key);
    void fail(std::string key, std::string problem);
    std::string path_of(std::string_view key) const;
    static const engine::Dictionary& empty();

    const engine::Dictionary& row_;
    ConfigFault& fault_;
    std::string path_;
};

}  // namespace game
