#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"
#include "game/singletons/data/stored_fields.h"

namespace game {

// One stored field of a record of whole numbers and flags: its JSON key and its member.
template <class Record>
struct RecordField {
    std::string_view key;
    int64_t Record::*whole = nullptr;
    bool Record::*flag = nullptr;
};

template <class Record>
constexpr RecordField<Record> whole_field(std::string_view key, int64_t Record::*member) {
    return {key, member, nullptr};
}
template <class Record>
constexpr RecordField<Record> flag_field(std::string_view key, bool Record::*member) {
    return {key, nullptr, member};
}

// Every field under its key, in the table's order.
template <class Record, size_t N>
engine::Dictionary serialize_fields(const Record& record,
                                    const std::array<RecordField<Record>, N>& fields) {
    engine::Dictionary out;
    for (const RecordField<Record>& f : fields) {
        if (f.whole) {
            out.set(f.key, record.*f.whole);
        } else {
            out.set(f.key, record.*f.flag);
        }
    }
    return out;
}

// Every field by the default rule, against the defaults of a new record.
template <class Record, size_t N>
void merge_fields(Record& record, const engine::Dictionary& stored,
                  const std::array<RecordField<Record>, N>& fields) {
    const Record defaults{};
    for (const RecordField<Record>& f : fields) {
        if (f.whole) {
            stored_fields::merge_duplicates(record.*f.whole, stored, f.key, defaults.*f.whole);
        } else {
            stored_fields::merge_duplicates(record.*f.flag, stored, f.key, defaults.*f.flag);
        }
    }
}

}  // namespace game
