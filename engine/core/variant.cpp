/*
 * Implements the dynamically typed value Variant and the insertion-ordered Dictionary it can hold.
 * A Dictionary keeps its entries in a vector and, once large enough, finds keys through an index
 * built on demand, which has to be dropped when entries shift. A Variant converts or compares by
 * its current type and gives a neutral result for a mismatch instead of failing. Nested lists and
 * maps are emptied by bounded recursion and then a worklist, so deeply nested data does not use up
 * the stack there.
 */
#include "engine/core/variant.h"

#include <charconv>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/number_format.h"
#include "engine/math/rounding.h"

namespace engine {

// ---- Dictionary ----------------------------------------------------------------------------

namespace {
// Smaller dictionaries are scanned from the front: 11 entries use no index, 12 do.
constexpr size_t INDEX_THRESHOLD = 12;
}

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;
Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    // set handles repeats: {a:1, b:2, a:3} gives a=3 in first place, then b=2.
    for (const auto& e : entries) set(e.first, e.second);
}
// The index is left out; the copy's first lookup builds its own if it has 12 or more entries.
Dictionary::Dictionary(const Dictionary& o) : entries_(o.entries_) {}
Dictionary::Dictionary(Dictionary&& o) noexcept
    : entries_(std::move(o.entries_)), index_(std::move(o.index_)) {}
Dictionary& Dictionary::operator=(const Dictionary& o) {
    if (this != &o) {
        entries_ = o.entries_;
        index_.reset();
    }
    return *this;
}
Dictionary& Dictionary::operator=(Dictionary&& o) noexcept {
    entries_ = std::move(o.entries_);
    index_ = std::move(o.index_);
    return *this;
}

// Const yet writes index_, because lookups on a const dictionary call it. The index maps each key
// to its position in entries_, so appending leaves it true but erasing does not.
void Dictionary::rebuild_index() const {
    if (entries_.size() < INDEX_THRESHOLD) {
        index_.reset();
        return;
    }
    if (!index_) index_ = std::make_unique<Index>();
    index_->clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
}

long Dictionary::index_of(std::string_view key) const {
    if (entries_.size() >= INDEX_THRESHOLD) {
        if (!index_ || index_->size() != entries_.size()) rebuild_index();
        auto it = index_->find(key);
        return it == index_->end() ? -1 : static_cast<long>(it->second);
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return static_cast<long>(i);
    return -1;
}

// The pointer goes into entries_, so the next insertion or erase may leave it dangling.
const Variant* Dictionary::find(std::string_view key) const {
    long i = index_of(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

Variant* Dictionary::find(std::string_view key) {
    long i = index_of(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

// Copies the value. A key present with a null value returns that null, not the fallback.
Variant Dictionary::get(std::string_view key, const Variant& fallback) const {
    const Variant* v = find(key);
    return v ? *v : fallback;
}

Variant Dictionary::get(std::string_view key) const { return get(key, Variant()); }

// Inserts a default Variant when the key is missing, so even a read through this can add an entry.
// The reference lasts only until the next insertion, which may move the vector.
Variant& Dictionary::operator[](std::string_view key) {
    if (Variant* v = find(key)) return *v;
    entries_.emplace_back(std::string(key), Variant());
    // Keeps an existing index in step, which spares index_of a rebuild after each insertion. The
    // 12th entry still finds none, and the next lookup builds it.
    if (index_) index_->emplace(entries_.back().first, entries_.size() - 1);
    return entries_.back().second;
}

void Dictionary::set(std::string_view key, Variant value) { (*this)[key] = std::move(value); }

bool Dictionary::erase(std::string_view key) {
    long i = index_of(key);
    if (i < 0) return false;
    entries_.erase(entries_.begin() + i);
    // Entries after the erased one have moved down by one, so their stored positions are wrong.
    index_.reset();
    return true;
}

void Dictionary::clear() {
    entries_.clear();
    index_.reset();
}

void Dictionary::merge(const Dictionary& other, bool overwrite) {
    for (const auto& [k, v] : other) {
        if (overwrite || !has(k)) set(k, v);
    }
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

Array Dictionary::values() const {
    Array out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.second);
    return out;
}

// Order does not count: {a:1, b:2} equals {b:2, a:1}. With equal sizes and no key held twice,
// checking one direction is enough.
bool Dictionary::operator==(const Dictionary& o) const {
    if (size() != o.size()) return false;
    for (const auto& [k, v] : entries_) {
        const Variant* other = o.find(k);
        if (!other || !(*other == v)) return false;
    }
    return true;
}

// ---- Variant -------------------------------------------------------------------------------

Variant::Variant(Handle<Node> v) {
    if (v.get_unchecked()) data_ = std::move(v);
}

namespace {
// How many levels of lists and maps are let go by plain recursion; deeper ones go from a worklist.
constexpr int RECURSION_BUDGET = 64;
}  // namespace

void Variant::release_nested() noexcept { empty_nested(RECURSION_BUDGET); }

// Works depth first: a child list or map is emptied and then set to null, so its destruction has
// nothing left to recurse into. Starting from 64, a container 64 levels down is emptied with
// budget 0, and its own children, at level 65, go to the worklist.
void Variant::empty_nested(int budget) noexcept {
    auto empty = [budget](Variant& child) {
        if (!child.is_array() && !child.is_dictionary()) return;
        if (budget > 0) {
            child.empty_nested(budget - 1);
        } else {
            child.empty_from_worklist();
        }
        child.data_ = std::monostate();
    };
    if (auto* list = std::get_if<Array>(&data_)) {
        for (Variant& child : *list) empty(child);
    } else if (auto* map = std::get_if<Dictionary>(&data_)) {
        for (auto& entry : *map) empty(entry.second);
    }
}

// Uses a vector in place of the call stack. For [[[1]], 2] the child [[1]] is queued and 2 is
// skipped; taking [[1]] out queues [1], and taking [1] out queues nothing, which ends the loop.
void Variant::empty_from_worklist() noexcept {
    std::vector<Variant> pending;
    move_nested_into(pending);
    while (!pending.empty()) {
        // Moved out before its children are queued, since push_back may reallocate pending.
        Variant next = std::move(pending.back());
        pending.pop_back();
        next.move_nested_into(pending);
    }  // each one goes holding no list or map that is not empty
}

void Variant::move_nested_into(std::vector<Variant>& pending) {
    auto take = [&pending](Variant& child) {
        if ((child.is_array() || child.is_dictionary()) && child.size() > 0)
            pending.push_back(std::move(child));
    };
    if (auto* list = std::get_if<Array>(&data_)) {
        for (Variant& child : *list) take(child);
    } else if (auto* map = std::get_if<Dictionary>(&data_)) {
        for (auto& entry : *map) take(entry.second);
    }
}

bool Variant::to_bool() const {
    switch (type()) {
        case Type::NIL: return false;
        case Type::BOOL: return std::get<bool>(data_);
        case Type::INT: return std::get<int64_t>(data_) != 0;
        case Type::REAL: return std::get<double>(data_) != 0.0;
        // Any non-empty string is true, "0" and "False" included.
        case Type::STRING: return !std::get<std::string>(data_).empty();
        case Type::ARRAY: return !std::get<Array>(data_).empty();
        case Type::DICTIONARY: return !std::get<Dictionary>(data_).empty();
        case Type::OBJECT: return std::get<std::shared_ptr<Object>>(data_) != nullptr;
        // Turns false once the node is gone, though data_ still holds the handle.
        case Type::NODE: return std::get<Handle<Node>>(data_).is_valid();
    }
    return false;
}

double Variant::to_real() const {
    switch (type()) {
        case Type::BOOL: return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::INT: return static_cast<double>(std::get<int64_t>(data_));
        case Type::REAL: return std::get<double>(data_);
        case Type::STRING: {
            const auto& s = std::get<std::string>(data_);
            double v = 0.0;
            size_t start = s.find_first_not_of(" \t");
            if (start == std::string::npos) return 0.0;
            const char* b = s.data() + start;
            // std::from_chars accepts neither a leading plus sign nor leading blanks, so both are
            // skipped by hand.
            if (*b == '+') ++b;
            auto res = std::from_chars(b, s.data() + s.size(), v);
            // Only the leading number counts: "12abc" gives 12, while "abc" and the out-of-range
            // "1e999" give 0.
            return res.ec == std::errc() ? v : 0.0;
        }
        default: return 0.0;
    }
}

int64_t Variant::to_int() const {
    // Returned directly because a double holds every whole number only up to 2^53:
    // 9007199254740993 would come back changed.
    if (type() == Type::INT) return std::get<int64_t>(data_);
    return to_whole(to_real());
}

std::string Variant::to_string() const {
    switch (type()) {
        case Type::NIL: return "Null";
        case Type::BOOL: return std::get<bool>(data_) ? "True" : "False";
        case Type::INT: return std::to_string(std::get<int64_t>(data_));
        case Type::REAL: return format_number(std::get<double>(data_));
        case Type::STRING: return std::get<std::string>(data_);
        case Type::ARRAY: {
            std::string s = "[";
            const auto& a = std::get<Array>(data_);
            for (size_t i = 0; i < a.size(); ++i) s += (i ? ", " : "") + a[i].to_string();
            return s + "]";
        }
        case Type::DICTIONARY: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : std::get<Dictionary>(data_)) {
                s += (first ? "" : ", ") + k + ":" + v.to_string();
                first = false;
            }
            return s + "}";
        }
        case Type::OBJECT: return "[Object]";
        case Type::NODE: {
            Node* n = as_node();
            return n ? "[Node:" + n->get_name() + "]" : "[Deleted Node]";
        }
    }
    return {};
}

const std::string& Variant::as_string() const& {
    static const std::string EMPTY;
    return is_string() ? std::get<std::string>(data_) : EMPTY;
}

// Called on a temporary, it moves the string out and returns it by value, so no reference into the
// dying value escapes.
std::string Variant::as_string() && {
    return is_string() ? std::move(std::get<std::string>(data_)) : std::string();
}

const Array& Variant::as_array() const& {
    static const Array EMPTY;
    return is_array() ? std::get<Array>(data_) : EMPTY;
}

// Changes the value: anything that is not a list is discarded and replaced by an empty one. To
// read without that effect, go through a const reference.
Array& Variant::as_array() & {
    if (!is_array()) data_ = Array{};
    return std::get<Array>(data_);
}

Array Variant::as_array() && { return is_array() ? std::move(std::get<Array>(data_)) : Array(); }

const Dictionary& Variant::as_dict() const& {
    static const Dictionary EMPTY;
    return is_dictionary() ? std::get<Dictionary>(data_) : EMPTY;
}

Dictionary& Variant::as_dict() & {
    if (!is_dictionary()) data_ = Dictionary{};
    return std::get<Dictionary>(data_);
}

Dictionary Variant::as_dict() && {
    return is_dictionary() ? std::move(std::get<Dictionary>(data_)) : Dictionary();
}

std::shared_ptr<Object> Variant::as_object() const {
    return is_object() ? std::get<std::shared_ptr<Object>>(data_) : nullptr;
}

Node* Variant::as_node() const { return is_node() ? std::get<Handle<Node>>(data_).get() : nullptr; }

Variant Variant::get(std::string_view key, const Variant& fallback) const {
    return is_dictionary() ? as_dict().get(key, fallback) : fallback;
}

Variant Variant::at(size_t index) const {
    // This method is const, so the const overload is chosen and a value of another type is not
    // converted.
    const Array& a = as_array();
    return index < a.size() ? a[index] : Variant();
}

size_t Variant::size() const {
    switch (type()) {
        case Type::ARRAY: return as_array().size();
        case Type::DICTIONARY: return as_dict().size();
        // Counts bytes, so a UTF-8 character outside ASCII adds more than one.
        case Type::STRING: return as_string().size();
        default: return 0;
    }
}

bool Variant::operator==(const Variant& o) const {
    if (is_number() && o.is_number()) {
        if (is_int() && o.is_int()) return std::get<int64_t>(data_) == std::get<int64_t>(o.data_);
        // Mixed numbers compare as doubles, so 1 equals 1.0; two ints took the exact path above.
        return to_real() == o.to_real();
    }
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::NIL: return true;
        case Type::BOOL: return std::get<bool>(data_) == std::get<bool>(o.data_);
        case Type::STRING: return std::get<std::string>(data_) == std::get<std::string>(o.data_);
        case Type::ARRAY: return std::get<Array>(data_) == std::get<Array>(o.data_);
        case Type::DICTIONARY: return std::get<Dictionary>(data_) == std::get<Dictionary>(o.data_);
        case Type::OBJECT:
            // Compares identity: two objects with the same contents are not equal.
            return std::get<std::shared_ptr<Object>>(data_) ==
                   std::get<std::shared_ptr<Object>>(o.data_);
        case Type::NODE: return std::get<Handle<Node>>(data_) == std::get<Handle<Node>>(o.data_);
        default: return false;
    }
}

const char* Variant::type_name(Type t) {
    switch (t) {
        case Type::NIL: return "null";
        case Type::BOOL: return "bool";
        case Type::INT: return "int";
        case Type::REAL: return "real";
        case Type::STRING: return "string";
        case Type::ARRAY: return "array";
        case Type::DICTIONARY: return "dictionary";
        case Type::OBJECT: return "object";
        case Type::NODE: return "node";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace engine
