#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"
#include "game/scripts/gen/config_error.h"
#include "game/scripts/gen/config_reference.h"
#include "game/scripts/gen/config_row_reader.h"

namespace game {

// One configuration table: its records in file order and a map from each record's `id` to the
// record. Both are filled once by `build` and never change afterwards; readers hold pointers
// into the table for as long as the table lives. Not copyable, since the map points into the
// list.
template <class Record>
class ConfigTable {
public:
    // A whole number, or the text of a store product.
    using Id = decltype(Record::id);
    using Map = std::unordered_map<Id, const Record*>;

    ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;
    ConfigTable(ConfigTable&&) = default;
    ConfigTable& operator=(ConfigTable&&) = default;

    // Fills the table from the parsed content of its file `file` (a base name that outlives the
    // table) and adds to `references` the ids its rows name in other tables. A later row with
    // the id of an earlier one replaces it in the map; both stay in the list. On a malformed
    // file or row the table stays empty and the answer says where.
    std::optional<ConfigError> build(std::string_view file, const engine::Variant& content,
                                     std::vector<ConfigReference>& references);

    // The record whose id equals `key`, or null.
    const Record* get(const Id& key) const {
        auto it = _data_map.find(key);
        return it == _data_map.end() ? nullptr : it->second;
    }
    // Ids are whole numbers: a real one is refused here rather than cut.
    template <std::floating_point Real>
    const Record* get(Real key) const = delete;
    // The table's own map and list (not copies).
    const Map& get_data_map() const { return _data_map; }
    const std::vector<Record>& get_data_list() const { return _data_list; }

private:
    std::vector<Record> _data_list;
    Map _data_map;
};

template <class Record>
std::optional<ConfigError> ConfigTable<Record>::build(std::string_view file,
                                                      const engine::Variant& content,
                                                      std::vector<ConfigReference>& references) {
    _data_map.clear();
    _data_list.clear();
    if (!content.is_array()) {
        return ConfigError{std::string(file), 0, {}, {}, "holds no array of rows"};
    }
    const engine::Array& rows = content.as_array();
    _data_list.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (!rows[i].is_dictionary()) {
            _data_list.clear();
            return ConfigError{std::string(file), position, {}, {}, "is not an object"};
        }
        const engine::Dictionary& row = rows[i].as_dict();
        ConfigFault fault;
        const size_t first_reference = references.size();
        ConfigRowReader reader(row, fault, references);
        Record record(reader);
        if (fault) {
            _data_list.clear();
            return ConfigError{std::string(file), position, row.get("id"), fault.key,
                               fault.problem};
        }
        for (size_t r = first_reference; r < references.size(); ++r) {
            references[r].file = file;
            references[r].row = position;
            references[r].row_id = record.id;
        }
        _data_list.push_back(std::move(record));
    }
    for (const Record& record : _data_list) _data_map[record.id] = &record;
    return std::nullopt;
}

}  // namespace game
