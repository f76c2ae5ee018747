/*
 * Reads typed values out of one row object and keeps the first fault met on the way. Required
 * scalars go through `typed` and plain lists through `typed_list`; both find the key with
 * `require`, judge values with `check` and report through `fail`. A refused read still returns
 * zero or an empty value, so a record's constructor runs to its end and its caller must test the
 * fault before using the record. Readers of nested objects share the outer reader's fault and
 * reference list, so both cover the whole row.
 */
#include "game/scripts/gen/config_row_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/io/json.h"

namespace game {

// Without a reference list, ids are still checked for their kind, but `note_reference` drops them.
// The row and the fault are held by reference and must outlive the reader.
ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                                 std::string path)
    : row_(row), fault_(fault), path_(std::move(path)) {}

ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                                 std::vector<ConfigReference>& references)
    : row_(row), fault_(fault), references_(&references) {}

// Takes only the fault and the list from `outer`; `path` must already be complete, since the outer
// path is not added here.
ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, const ConfigRowReader& outer,
                                 std::string path, std::string_view ids_of)
    : row_(row),
      fault_(outer.fault_),
      references_(outer.references_),
      path_(std::move(path)),
      ids_of_(ids_of) {}

namespace {

// The 64-bit range, as reals: 2^63 itself is already out of it.
constexpr double WHOLE_LIMIT = 9223372036854775808.0;

// Whether a number has no fraction and fits a whole number.
bool is_whole(const engine::Variant& value) {
    if (value.is_int()) return true;
    if (!value.is_real()) return false;
    const double real = value.to_real();
    // NaN fails the first comparison, as it never equals itself; infinity passes it and is stopped
    // by the range. So 3.0 is whole, 3.5 is not (its truncation is 3), and -2^63 is the lowest
    // real accepted.
    return std::trunc(real) == real && real >= -WHOLE_LIMIT && real < WHOLE_LIMIT;
}

// The whole number a text spells in full ("10003"), if it spells one.
std::optional<int64_t> whole_of_text(const std::string& text) {
    int64_t out = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while
    // an empty text or one beyond 64 bits sets the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return out;
}

// Expects a value that `check` has accepted: the range test in `is_whole` is what makes converting
// a real such as 3.0 exact.
int64_t whole_of(const engine::Variant& value) {
    if (value.is_string()) return whole_of_text(value.as_string()).value_or(0);
    return value.to_int();
}

}  // namespace

int64_t ConfigRowReader::whole(std::string_view key) {
    const engine::Variant* value = typed(key, Kind::WHOLE);
    return value ? whole_of(*value) : 0;
}

double ConfigRowReader::real(std::string_view key) {
    const engine::Variant* value = typed(key, Kind::REAL);
    return value ? value->to_real() : 0.0;
}

std::string ConfigRowReader::text(std::string_view key) {
    const engine::Variant* value = typed(key, Kind::TEXT);
    return value ? value->as_string() : std::string();
}

bool ConfigRowReader::flag(std::string_view key) {
    const engine::Variant* value = typed(key, Kind::FLAG);
    return value && value->to_bool();
}

int64_t ConfigRowReader::whole_or_text(std::string_view key) {
    const engine::Variant* value = typed(key, Kind::WHOLE_OR_TEXT);
    return value ? whole_of(*value) : 0;
}

// The empty table name makes `note_reference` drop each item, which leaves a plain list read.
std::vector<int64_t> ConfigRowReader::wholes(std::string_view key) { return ids_in(key, {}); }

std::vector<double> ConfigRowReader::reals(std::string_view key) {
    std::vector<double> out;
    const engine::Array* items = typed_list(key, Kind::REAL);
    if (!items) return out;
    out.reserve(items->size());
    for (const engine::Variant& item : *items) out.push_back(item.to_real());
    return out;
}

std::optional<int64_t> ConfigRowReader::optional_whole(std::string_view key) {
    const engine::Variant* value = row_.find(key);
    if (!value || value->is_nil()) return std::nullopt;
    // A value of the wrong kind also returns nothing, but with a fault, unlike an absent or null
    // one.
    if (!check(*value, Kind::WHOLE, path_of(key))) return std::nullopt;
    return whole_of(*value);
}

// A missing key reads as 0 and so comes back as a set 0; only the fault tells it from a 0 in the
// row. A -1 gives nothing.
std::optional<int64_t> ConfigRowReader::whole_unless_negative(std::string_view key) {
    const int64_t value = whole(key);
    if (value < 0) return std::nullopt;
    return value;
}

std::optional<double> ConfigRowReader::real_unless_negative(std::string_view key) {
    const double value = real(key);
    if (value < 0) return std::nullopt;
    return value;
}

int64_t ConfigRowReader::id_in(std::string_view key, std::string_view table) {
    const engine::Variant* value = typed(key, Kind::WHOLE);
    // Leaves before noting, so the zero of a refused read is not looked up later as an id.
    if (!value) return 0;
    const int64_t id = whole_of(*value);
    note_reference(path_of(key), id, table);
    return id;
}

int64_t ConfigRowReader::id_in_or_zero(std::string_view key, std::string_view table) {
    const engine::Variant* value = typed(key, Kind::WHOLE);
    if (!value) return 0;
    const int64_t id = whole_of(*value);
    if (id != 0) note_reference(path_of(key), id, table);
    return id;
}

std::vector<int64_t> ConfigRowReader::ids_in(std::string_view key, std::string_view table) {
    std::vector<int64_t> out;
    const engine::Array* items = typed_list(key, Kind::WHOLE);
    if (!items) return out;
    out.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        out.push_back(whole_of((*items)[i]));
        // The index counts from 0, so the third id under "items" is noted as "items[2]".
        note_reference(path_of(key) + "[" + std::to_string(i) + "]", out.back(), table);
    }
    return out;
}

const engine::Variant* ConfigRowReader::require(std::string_view key) {
    const engine::Variant* value = row_.find(key);
    // Only an absent key is reported here; one that holds null goes on to the kind check of the
    // caller.
    if (!value) fail(path_of(key), "is missing");
    return value;
}

const engine::Variant* ConfigRowReader::typed(std::string_view key, Kind kind) {
    const engine::Variant* value = require(key);
    if (!value || !check(*value, kind, path_of(key))) return nullptr;
    return value;
}

const engine::Array* ConfigRowReader::typed_list(std::string_view key, Kind kind) {
    const engine::Variant* value = require(key);
    if (!value) return nullptr;
    if (!value->is_array()) {
        fail(path_of(key), "is not a list");
        return nullptr;
    }
    // One unfit item refuses the whole list, so callers can convert the items without testing them
    // again. An empty list passes.
    const engine::Array& items = value->as_array();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!check(items[i], kind, path_of(key) + "[" + std::to_string(i) + "]")) return nullptr;
    }
    return &items;
}

bool ConfigRowReader::check(const engine::Variant& value, Kind kind, const std::string& key_path) {
    bool fits = false;
    const char* wanted = "";
    switch (kind) {
        case Kind::REAL:
            fits = value.is_number();
            wanted = "a number";
            break;
        case Kind::WHOLE:
            fits = is_whole(value);
            // The wording tells two mistakes apart: 2.5 is told it is not "a whole number", a text
            // that it is not "a number".
            wanted = value.is_number() ? "a whole number" : "a number";
            break;
        case Kind::TEXT:
            fits = value.is_string();
            wanted = "a text";
            break;
        case Kind::FLAG:
            fits = value.is_bool();
            wanted = "true or false";
            break;
        case Kind::WHOLE_OR_TEXT:
            fits = is_whole(value) || (value.is_string() && whole_of_text(value.as_string()));
            wanted = "a whole number or a text of one";
            break;
    }
    if (fits) return true;
    // The value as written, cut short so that a misplaced list still gives one short line.
    std::string shown = engine::json::stringify(value);
    // At 41 bytes the text becomes 37 plus three dots, 40 in all; one of exactly 40 stays as it
    // is.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    fail(key_path, std::string("is not ") + wanted + ": " + shown);
    return false;
}

void ConfigRowReader::note_reference(std::string key_path, int64_t id, std::string_view table) {
    if (!references_ || table.empty()) return;
    // The table, row position and row id are left blank here; `ConfigTable::build` fills them in
    // once the record is built.
    references_->push_back({{}, 0, {}, std::move(key_path), id, table});
}

void ConfigRowReader::fail(std::string key, std::string problem) {
    // A fault counts as set when its problem is not empty, so callers must pass a non-empty
    // problem.
    if (fault_) return;  // the first fault is the one reported
    fault_.key = std::move(key);
    fault_.problem = std::move(problem);
}

std::string ConfigRowReader::path_of(std::string_view key) const {
    // Under the path "waves[3]" the key "id" becomes "waves[3].id"; in a top-level row it stays
    // "id".
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// Stands in for the object `nested` did not find. It is static because the inner reader keeps a
// reference to it; the faults its missing keys raise come after the one already noted and are
// dropped.
const engine::Dictionary& ConfigRowReader::empty() {
    static const engine::Dictionary none;
    return none;
}

}  // namespace game
