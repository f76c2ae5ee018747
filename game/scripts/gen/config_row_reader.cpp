#include "game/scripts/gen/config_row_reader.h"

#include "engine/io/json.h"

namespace game {

ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                                 std::string path)
    : row_(row), fault_(fault), path_(std::move(path)) {}

ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, ConfigFault& fault,
                                 std::vector<ConfigReference>& references)
    : row_(row), fault_(fault), references_(&references) {}

ConfigRowReader::ConfigRowReader(const engine::Dictionary& row, const ConfigRowReader& outer,
                                 std::string path, std::string_view ids_of)
    : row_(row),
      fault_(outer.fault_),
      references_(outer.references_),
      path_(std::move(path)),
      ids_of_(ids_of) {}

engine::Variant ConfigRowReader::number(std::string_view key) { return typed(key, Kind::NUMBER); }

engine::Variant ConfigRowReader::text(std::string_view key) { return typed(key, Kind::TEXT); }

engine::Variant ConfigRowReader::flag(std::string_view key) { return typed(key, Kind::FLAG); }

engine::Variant ConfigRowReader::number_or_text(std::string_view key) {
    return typed(key, Kind::NUMBER_OR_TEXT);
}

engine::Variant ConfigRowReader::numbers(std::string_view key) { return ids_in(key, {}); }

engine::Variant ConfigRowReader::optional_number(std::string_view key) {
    const engine::Variant* value = row_.find(key);
    if (!value || value->is_nil()) return {};
    return check(*value, Kind::NUMBER, path_of(key)) ? *value : engine::Variant();
}

engine::Variant ConfigRowReader::id_in(std::string_view key, std::string_view table) {
    engine::Variant id = number(key);
    if (!id.is_nil()) note_reference(path_of(key), id, table);
    return id;
}

engine::Variant ConfigRowReader::id_in_or_zero(std::string_view key, std::string_view table) {
    engine::Variant id = number(key);
    if (!id.is_nil() && id.to_real() != 0.0) note_reference(path_of(key), id, table);
    return id;
}

engine::Variant ConfigRowReader::ids_in(std::string_view key, std::string_view table) {
    const engine::Variant* value = require(key);
    if (!value) return {};
    if (!value->is_array()) {
        fail(path_of(key), "is not a list");
        return {};
    }
    const engine::Array& items = value->as_array();
    for (size_t i = 0; i < items.size(); ++i) {
        std::string item_path = path_of(key) + "[" + std::to_string(i) + "]";
        if (!check(items[i], Kind::NUMBER, item_path)) return {};
        note_reference(std::move(item_path), items[i], table);
    }
    return *value;
}

const engine::Variant* ConfigRowReader::require(std::string_view key) {
    const engine::Variant* value = row_.find(key);
    if (!value) fail(path_of(key), "is missing");
    return value;
}

engine::Variant ConfigRowReader::typed(std::string_view key, Kind kind) {
    const engine::Variant* value = require(key);
    if (!value || !check(*value, kind, path_of(key))) return {};
    return *value;
}

bool ConfigRowReader::check(const engine::Variant& value, Kind kind, const std::string& key_path) {
    bool fits = false;
    const char* wanted = "";
    switch (kind) {
        case Kind::NUMBER:
            fits = value.is_number();
            wanted = "a number";
            break;
        case Kind::TEXT:
            fits = value.is_string();
            wanted = "a text";
            break;
        case Kind::FLAG:
            fits = value.is_bool();
            wanted = "true or false";
            break;
        case Kind::NUMBER_OR_TEXT:
            fits = value.is_number() || value.is_string();
            wanted = "a number or a text";
            break;
    }
    if (fits) return true;
    // The value as written, cut short so that a misplaced list still gives one short line.
    std::string shown = engine::json::stringify(value);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    fail(key_path, std::string("is not ") + wanted + ": " + shown);
    return false;
}

void ConfigRowReader::note_reference(std::string key_path, const engine::Variant& id,
                                     std::string_view table) {
    if (!references_ || table.empty()) return;
    references_->push_back({{}, 0, {}, std::move(key_path), id, table});
}

void ConfigRowReader::fail(std::string key, std::string problem) {
    if (fault_) return;  // the first fault is the one reported
    fault_.key = std::move(key);
    fault_.problem = std::move(problem);
}

std::string ConfigRowReader::path_of(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

const engine::Dictionary& ConfigRowReader::empty() {
    static const engine::Dictionary none;
    return none;
}

}  // namespace game
