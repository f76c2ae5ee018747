#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Variant;
class Node;

using Array = std::vector<Variant>;

// An ordered map from text keys to dynamic values: entries keep the order in which their keys
// were first set. Used for the effects table, snapshots, panel messages and JSON objects.
class Dictionary {
public:
    using Entry = std::pair<std::string, Variant>;

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);
    Dictionary(const Dictionary& o);
    Dictionary(Dictionary&& o) noexcept;
    Dictionary& operator=(const Dictionary& o);
    Dictionary& operator=(Dictionary&& o) noexcept;
    ~Dictionary();

    size_t size() const;
    bool empty() const;
    bool has(std::string_view key) const { return index_of(key) >= 0; }
    // The value at `key`, or null when absent.
    const Variant* find(std::string_view key) const;
    Variant* find(std::string_view key);
    // The value at `key`, or `fallback` when absent.
    Variant get(std::string_view key, const Variant& fallback) const;
    Variant get(std::string_view key) const;
    // The value at `key`, inserted as null when absent.
    Variant& operator[](std::string_view key);
    void set(std::string_view key, Variant value);
    bool erase(std::string_view key);
    void clear();
    // Copies every entry of `other` into this one; existing keys are replaced only with
    // `overwrite`.
    void merge(const Dictionary& other, bool overwrite = false);

    std::vector<std::string> keys() const;
    Array values() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    std::vector<Entry>::iterator begin();
    std::vector<Entry>::iterator end();

    bool operator==(const Dictionary& o) const;

private:
    long index_of(std::string_view key) const;
    void rebuild_index() const;

    // Looks keys up by string_view, without making a string of them.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    std::vector<Entry> entries_;
    // Built for larger maps only; small ones are searched in order.
    mutable std::unique_ptr<Index> index_;
};

// A dynamic value: null, boolean, whole number, real, text, list, ordered map, a shared object
// (a resource) or a weak reference to a node. Lists and maps are values: copying a variant
// copies them. Whole numbers and reals compare equal when their values are. A value of any depth
// is destroyed with a bounded stack.
class Variant {
public:
    enum class Type : uint8_t { NIL, BOOL, INT, REAL, STRING, ARRAY, DICTIONARY, OBJECT, NODE };

    Variant() = default;
    Variant(std::nullptr_t) {}                   // NOLINT(google-explicit-constructor)
    Variant(bool v) : data_(v) {}                // NOLINT(google-explicit-constructor)
    Variant(int v) : data_(int64_t{v}) {}        // NOLINT(google-explicit-constructor)
    Variant(long v) : data_(int64_t{v}) {}       // NOLINT(google-explicit-constructor)
    Variant(long long v) : data_(int64_t(v)) {}  // NOLINT(google-explicit-constructor)
    Variant(unsigned v) : data_(int64_t{v}) {}   // NOLINT(google-explicit-constructor)
    Variant(unsigned long v) : data_(static_cast<int64_t>(v)) {}  // NOLINT
    Variant(double v) : data_(v) {}                         // NOLINT(google-explicit-constructor)
    Variant(float v) : data_(double{v}) {}                  // NOLINT(google-explicit-constructor)
    Variant(const char* v) : data_(std::string(v)) {}       // NOLINT(google-explicit-constructor)
    Variant(std::string v) : data_(std::move(v)) {}         // NOLINT(google-explicit-constructor)
    Variant(std::string_view v) : data_(std::string(v)) {}  // NOLINT
    Variant(Array v) : data_(std::move(v)) {}               // NOLINT(google-explicit-constructor)
    Variant(Dictionary v) : data_(std::move(v)) {}          // NOLINT(google-explicit-constructor)
    template <class T>
    requires std::is_base_of_v<Object, T> Variant(
        std::shared_ptr<T> v) {  // NOLINT(google-explicit-constructor)
        if (v) data_ = std::shared_ptr<Object>(std::move(v));
    }
    Variant(Handle<Node> v);  // NOLINT(google-explicit-constructor)

    Variant(const Variant&) = default;
    Variant(Variant&&) = default;
    Variant& operator=(const Variant&) = default;
    Variant& operator=(Variant&&) = default;
    ~Variant() {
        if (is_array() || is_dictionary()) release_nested();
    }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool is_nil() const { return type() == Type::NIL; }
    bool is_bool() const { return type() == Type::BOOL; }
    bool is_number() const { return type() == Type::INT || type() == Type::REAL; }
    bool is_int() const { return type() == Type::INT; }
    bool is_real() const { return type() == Type::REAL; }
    bool is_string() const { return type() == Type::STRING; }
    bool is_array() const { return type() == Type::ARRAY; }
    bool is_dictionary() const { return type() == Type::DICTIONARY; }
    bool is_object() const { return type() == Type::OBJECT; }
    bool is_node() const { return type() == Type::NODE; }

    // Truth as a condition sees it: false for null, false, 0, "" and empty containers.
    bool to_bool() const;
    // Numbers as reals; booleans as 0 or 1; numeric text is parsed; anything else is 0.
    double to_real() const;
    // Like to_real, cut toward zero (saturating, never undefined).
    int64_t to_int() const;
    // Display text: numbers in plain decimal form, lists as "[1, 2]", maps as "{a:1}".
    std::string to_string() const;

    // Typed access. On another type the const forms give an empty value and the others turn
    // the variant into an empty value of the asked type first. On a temporary variant (such as
    // the result of `get`) they give a copy, so that nothing refers into a dead value.
    const std::string& as_string() const&;
    std::string as_string() &&;
    const Array& as_array() const&;
    Array& as_array() &;
    Array as_array() &&;
    const Dictionary& as_dict() const&;
    Dictionary& as_dict() &;
    Dictionary as_dict() &&;
    std::shared_ptr<Object> as_object() const;
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(as_object());
    }
    Node* as_node() const;

    // Map and list shorthand: the entry at `key` (null when absent or not a map), the element
    // at `index` (null when out of range or not a list).
    Variant get(std::string_view key, const Variant& fallback = Variant()) const;
    Variant at(size_t index) const;
    bool has(std::string_view key) const { return is_dictionary() && as_dict().has(key); }
    size_t size() const;

    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

    static const char* type_name(Type t);

private:
    // Lets go of the lists and maps inside this one, so that the destructor meets none: by
    // recursion for the first levels, from a worklist below them.
    void release_nested() noexcept;
    void empty_nested(int budget) noexcept;
    void empty_from_worklist() noexcept;
    // Moves the non-empty lists and maps held directly by this one into `pending`.
    void move_nested_into(std::vector<Variant>& pending);

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Dictionary,
                 std::shared_ptr<Object>, Handle<Node>>
        data_;
};

// Defined once Variant is complete: a vector's members need its element type whole.
inline size_t Dictionary::size() const { return entries_.size(); }
inline bool Dictionary::empty() const { return entries_.empty(); }
inline std::vector<Dictionary::Entry>::const_iterator Dictionary::begin() const {
    return entries_.begin();
}
inline std::vector<Dictionary::Entry>::const_iterator Dictionary::end() const {
    return entries_.end();
}
inline std::vector<Dictionary::Entry>::iterator Dictionary::begin() { return entries_.begin(); }
inline std::vector<Dictionary::Entry>::iterator Dictionary::end() { return entries_.end(); }

}  // namespace engine
