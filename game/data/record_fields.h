#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "engine/math/rounding.h"
#include "game/data/json_fields.h"
#include "game/data/stored_fields.h"

namespace game {

// One field of a record, declared once for every form the record takes: its key, and what
// reading it from a content file (with the default of a new record), writing it into the stored
// form, reading it back, merging it by the save files' default rule and copying it do. A record
// lists its own fields in a table; `serialize_fields`, `restore_fields`, `merge_fields`,
// `read_fields` and `copy_fields` walk it. A subclass lists only the fields it adds and lets
// its base walk the base's table.
template <class Record>
struct RecordField {
    std::string_view key;
    bool stored = true;    // written to and read from the stored form
    bool authored = true;  // read from content files and copied by a duplicate
    void (*write)(const Record&, engine::Dictionary&, std::string_view) = nullptr;
    void (*take)(Record&, const engine::Variant&) = nullptr;
    void (*merge)(Record&, const Record&, const engine::Dictionary&, std::string_view) = nullptr;
    void (*read)(Record&, const Record&, const engine::Dictionary&, std::string_view,
                 engine::ResourceLoader&) = nullptr;
    void (*copy)(const Record&, Record&) = nullptr;
    // Set for number fields, which effects reach by name: the value as a real, and a write
    // that cuts a real toward zero for a whole-number field.
    double (*number)(const Record&) = nullptr;
    void (*set_number)(Record&, double) = nullptr;
};

namespace record_fields {

// The class that declares a member, and the member's type.
template <class>
struct member_of;
template <class R, class T>
struct member_of<T R::*> {
    using record = R;
    using type = T;
};

// An enumeration that may be unset: a number while set, nothing otherwise.
template <class T>
inline constexpr bool IS_OPTIONAL_ENUM = false;
template <class E>
inline constexpr bool IS_OPTIONAL_ENUM<std::optional<E>> = std::is_enum_v<E>;

template <class T>
T optional_enum_of(const engine::Variant* v, const T& unset) {
    using E = typename T::value_type;
    return v && v->is_number() ? T(static_cast<E>(v->to_int())) : unset;
}

// How each kind of value is written, taken back and read from content.
template <class T>
engine::Variant to_stored(const T& value) {
    if constexpr (IS_OPTIONAL_ENUM<T>) {
        return value ? engine::Variant(static_cast<int64_t>(*value)) : engine::Variant();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return engine::Array(value.begin(), value.end());
    } else {
        return value;
    }
}

template <class T>
void take(T& field, const engine::Variant& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = v.to_string();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = v.to_bool();
    } else if constexpr (std::is_same_v<T, double>) {
        field = v.to_real();
    } else if constexpr (IS_OPTIONAL_ENUM<T>) {
        field = optional_enum_of(&v, T{});
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(v.to_int());
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        field.clear();
        for (const engine::Variant& element : v.as_array()) field.push_back(element.to_string());
    } else {
        static_assert(std::is_same_v<T, int64_t>, "a field of a kind that has no stored form");
        field = v.to_int();
    }
}

template <class T>
T from_content(const engine::Dictionary& d, std::string_view key, const T& fallback) {
    namespace f = json_fields;
    if constexpr (std::is_same_v<T, std::string>) {
        return f::text(d, key, fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        return f::flag(d, key, fallback);
    } else if constexpr (std::is_same_v<T, double>) {
        return f::real(d, key, fallback);
    } else if constexpr (IS_OPTIONAL_ENUM<T>) {
        return optional_enum_of(d.find(key), fallback);
    } else if constexpr (std::is_enum_v<T>) {
        return f::enumerated(d, key, fallback);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return d.has(key) ? f::texts(d, key) : fallback;
    } else {
        return f::whole(d, key, fallback);
    }
}

// What each field may do; a number of NEITHER is only reached by name.
enum Uses : unsigned { NEITHER = 0, STORED = 1, AUTHORED = 2, BOTH = STORED | AUTHORED };

}  // namespace record_fields

// A field stored and authored under `key` (or only one of the two).
template <auto Member>
constexpr auto field(std::string_view key, record_fields::Uses uses = record_fields::BOTH) {
    using R = typename record_fields::member_of<decltype(Member)>::record;
    using T = typename record_fields::member_of<decltype(Member)>::type;
    RecordField<R> f;
    f.key = key;
    f.stored = (uses & record_fields::STORED) != 0;
    f.authored = (uses & record_fields::AUTHORED) != 0;
    f.write = [](const R& r, engine::Dictionary& out, std::string_view k) {
        out.set(k, record_fields::to_stored(r.*Member));
    };
    f.take = [](R& r, const engine::Variant& v) { record_fields::take(r.*Member, v); };
    f.merge = [](R& r, const R& defaults, const engine::Dictionary& stored, std::string_view k) {
        if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, bool>)
            stored_fields::merge_duplicates(r.*Member, stored, k, defaults.*Member);
    };
    f.read = [](R& r, const R& defaults, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader&) {
        r.*Member = record_fields::from_content(d, k, defaults.*Member);
    };
    f.copy = [](const R& from, R& to) { to.*Member = from.*Member; };
    if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>) {
        f.number = [](const R& r) { return static_cast<double>(r.*Member); };
        f.set_number = [](R& r, double v) {
            if constexpr (std::is_same_v<T, int64_t>) {
                r.*Member = engine::to_whole(v);
            } else {
                r.*Member = v;
            }
        };
    }
    return f;
}

// A text that the stored form holds only while it is not empty.
template <auto Member>
constexpr auto text_when_set_field(std::string_view key) {
    auto f = field<Member>(key);
    using R = typename record_fields::member_of<decltype(Member)>::record;
    f.write = [](const R& r, engine::Dictionary& out, std::string_view k) {
        if (!(r.*Member).empty()) out.set(k, r.*Member);
    };
    return f;
}

// A whole number stored as its decimal text.
template <auto Member>
constexpr auto whole_as_text_field(std::string_view key) {
    auto f = field<Member>(key);
    using R = typename record_fields::member_of<decltype(Member)>::record;
    f.write = [](const R& r, engine::Dictionary& out, std::string_view k) {
        out.set(k, std::to_string(r.*Member));
    };
    return f;
}

// A picture of the content files, kept as its path: authored only.
template <auto Member>
constexpr auto picture_field(std::string_view key) {
    auto f = field<Member>(key, record_fields::AUTHORED);
    using R = typename record_fields::member_of<decltype(Member)>::record;
    f.read = [](R& r, const R&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader&) { r.*Member = json_fields::picture(d, k); };
    return f;
}

// A record of its own held by pointer (weapon numbers, a burning): stored in its stored form
// while there is one, taken back as a new record, authored as a path or an inline object, and
// shared by a duplicate.
template <auto Member>
constexpr auto record_field(std::string_view key) {
    using R = typename record_fields::member_of<decltype(Member)>::record;
    using T = typename record_fields::member_of<decltype(Member)>::type::element_type;
    RecordField<R> f;
    f.key = key;
    f.write = [](const R& r, engine::Dictionary& out, std::string_view k) {
        if (r.*Member) out.set(k, (r.*Member)->serialize());
    };
    f.take = [](R& r, const engine::Variant& v) {
        r.*Member = std::make_shared<T>();
        (r.*Member)->deserialize_and_merge(v.as_dict());
    };
    f.read = [](R& r, const R&, const engine::Dictionary& d, std::string_view k,
                engine::ResourceLoader& loader) {
        r.*Member = json_fields::resource<T>(d, k, loader);
    };
    f.copy = [](const R& from, R& to) { to.*Member = from.*Member; };
    return f;
}

// The save records' names for their whole-number and flag fields.
template <auto Member>
constexpr auto whole_field(std::string_view key) {
    return field<Member>(key, record_fields::STORED);
}
template <auto Member>
constexpr auto flag_field(std::string_view key) {
    return field<Member>(key, record_fields::STORED);
}

// Every stored field under its key, in the table's order, added to `out`.
template <class Record>
void write_fields(const Record& record, std::span<const RecordField<Record>> fields,
                  engine::Dictionary& out) {
    for (const RecordField<Record>& f : fields)
        if (f.stored) f.write(record, out, f.key);
}

template <class Record, size_t N>
engine::Dictionary serialize_fields(const Record& record,
                                    const std::array<RecordField<Record>, N>& fields) {
    engine::Dictionary out;
    write_fields<Record>(record, fields, out);
    return out;
}

// Every stored field the dictionary holds overwrites the record's.
template <class Record>
void restore_fields(Record& record, const engine::Dictionary& stored,
                    std::span<const RecordField<Record>> fields) {
    for (const RecordField<Record>& f : fields) {
        if (!f.stored) continue;
        if (const engine::Variant* v = stored.find(f.key)) f.take(record, *v);
    }
}

// Every stored field by the default rule, against the defaults of a new record.
template <class Record, size_t N>
void merge_fields(Record& record, const engine::Dictionary& stored,
                  const std::array<RecordField<Record>, N>& fields) {
    const Record defaults{};
    for (const RecordField<Record>& f : fields)
        if (f.stored && f.merge) f.merge(record, defaults, stored, f.key);
}

// Every authored field from the object of a content file; a missing one takes the default of
// a new record. An abstract record cannot be built apart: the record being read, new itself,
// holds those defaults.
template <class Record>
void read_fields(Record& record, const engine::Dictionary& d,
                 std::span<const RecordField<Record>> fields, engine::ResourceLoader& loader) {
    auto read_all = [&](const Record& defaults) {
        for (const RecordField<Record>& f : fields)
            if (f.authored) f.read(record, defaults, d, f.key, loader);
    };
    if constexpr (std::is_abstract_v<Record>) {
        read_all(record);
    } else {
        read_all(Record{});
    }
}

// Every authored field copied.
template <class Record>
void copy_fields(const Record& from, Record& to, std::span<const RecordField<Record>> fields) {
    for (const RecordField<Record>& f : fields)
        if (f.authored) f.copy(from, to);
}

// The number field of that name, as a real; none when the table has no such number field.
template <class Record>
std::optional<double> number_by_name(const Record& record,
                                     std::span<const RecordField<Record>> fields,
                                     std::string_view name) {
    for (const RecordField<Record>& f : fields)
        if (f.number && f.key == name) return f.number(record);
    return std::nullopt;
}

// Writes the number field of that name; false when the table has no such number field.
template <class Record>
bool set_number_by_name(Record& record, std::span<const RecordField<Record>> fields,
                        std::string_view name, double value) {
    for (const RecordField<Record>& f : fields) {
        if (!f.set_number || f.key != name) continue;
        f.set_number(record, value);
        return true;
    }
    return false;
}

}  // namespace game
