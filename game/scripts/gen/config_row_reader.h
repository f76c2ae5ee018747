#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/scripts/gen/config_reference.h"

namespace game {

// The first thing found wrong while records are built from one row.
struct ConfigFault {
    std::string key;
    std::string problem;
    explicit operator bool() const { return !problem.empty(); }
};

// Hands a record's constructor the values of one JSON row object, key by key, and notes the
// first required key that is missing or holds a value of the wrong kind. The typed reads are
// the tables' declaration of their columns: what each key holds and which keys hold ids of
// another table's rows. Each value is read once here into the type its readers use: a whole
// number (ids, counts, indices, the numbers of named values), a real, a text, true or false;
// nested records and lists of them are built by their own constructors, which take a reader of
// their object. On a fault the read gives a zero value; the row is then refused as a whole.
class ConfigRowReader {
public:
    // `path` prefixes the keys named in faults ("waves[3]" for a wave of a zone row). With
    // `references`, the ids the row names in other tables are added to it, for a later look-up.
    ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault, std::string path = "");
    ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                    std::vector<ConfigReference>& references);

    // The value under a required key. A whole number is a number without a fraction (a
    // fraction is refused, not cut); a real is any number.
    int64_t whole(std::string_view key);
    double real(std::string_view key);
    std::string text(std::string_view key);
    bool flag(std::string_view key);
    // A whole number, or a text that holds one ("10003").
    int64_t whole_or_text(std::string_view key);
    // A list of whole numbers, of reals.
    std::vector<int64_t> wholes(std::string_view key);
    std::vector<double> reals(std::string_view key);
    // A whole number under a key that may be absent or null; nothing then, without a fault.
    std::optional<int64_t> optional_whole(std::string_view key);
    // A required number where a negative one (the tables write -1) sets nothing, so that its
    // reader keeps its own default.
    std::optional<int64_t> whole_unless_negative(std::string_view key);
    std::optional<double> real_unless_negative(std::string_view key);

    // A whole number that is the id of a row of `table` (a base name from config_table); with
    // an empty `table`, a plain whole number. `_or_zero`: 0 names no row. `ids_in`: a list.
    int64_t id_in(std::string_view key, std::string_view table);
    int64_t id_in_or_zero(std::string_view key, std::string_view table);
    std::vector<int64_t> ids_in(std::string_view key, std::string_view table);

    // The table whose rows the ids of this record name, as its holder said (see `nested`).
    std::string_view ids_of() const { return ids_of_; }

    // A nested record built from the object under a required key. `ids_of` is handed to the
    // record, for records such as an exchange whose id names a row of a table its holder picks.
    template <class T>
    T nested(std::string_view key, std::string_view ids_of = {}) {
        const engine::Variant* value = require(key);
        if (value && !value->is_dictionary()) fail(path_of(key), "is not an object");
        ConfigRowReader inner(value && value->is_dictionary() ? value->as_dict() : empty(), *this,
                              path_of(key), ids_of);
        return T(inner);
    }

    // One nested record per object of the array under a required key, in array order.
    template <class T>
    std::vector<T> list(std::string_view key, std::string_view ids_of = {}) {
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
            ConfigRowReader inner(items[i].as_dict(), *this, item_path, ids_of);
            out.emplace_back(inner);
        }
        return out;
    }

private:
    enum class Kind { REAL, WHOLE, TEXT, FLAG, WHOLE_OR_TEXT };

    // A reader of an object nested in the one `outer` reads.
    ConfigRowReader(const engine::Dictionary& row, const ConfigRowReader& outer, std::string path,
                    std::string_view ids_of);

    const engine::Variant* require(std::string_view key);
    // The value under a required key when it is of `kind`, else null.
    const engine::Variant* typed(std::string_view key, Kind kind);
    // The list under a required key when each of its values is of `kind`, else null.
    const engine::Array* typed_list(std::string_view key, Kind kind);
    // Whether `value` is of `kind`; if not, the fault names `key_path` and the value.
    bool check(const engine::Variant& value, Kind kind, const std::string& key_path);
    void note_reference(std::string key_path, int64_t id, std::string_view table);
    void fail(std::string key, std::string problem);
    std::string path_of(std::string_view key) const;
    static const engine::Dictionary& empty();

    const engine::Dictionary& row_;
    ConfigFault& fault_;
    std::vector<ConfigReference>* references_ = nullptr;
    std::string path_;
    std::string_view ids_of_;
};

}  // namespace game
