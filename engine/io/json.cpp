/*
 * Turns JSON text into Variants and Variants into JSON text, each with its own stack in place of
 * recursion. `parse` runs the library's event parser over the text; the events reach Builder,
 * which puts finished values into the container around them and can stop the parser by answering
 * false. On failure `parse` turns what Builder noted into a message and a line. `stringify` hands
 * over to `write`, which walks the containers with one frame per open level.
 */
#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/io/resource.h"

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

// Builds the value while the parser reads it, keeping the open lists and maps on a stack of its
// own, so that nesting costs heap, not call stack. Refuses to open a container deeper than
// MAX_DEPTH.
class Builder : public nlohmann::json_sax<Json> {
public:
    Variant result;
    // Set when `open` refuses a container. The parser then stops without calling `parse_error`, so
    // `message` and `position` stay unset and `parse` has to find the place itself.
    bool too_deep = false;
    std::string message;
    size_t position = 0;

    bool null() override { return add(Variant()); }
    bool boolean(bool v) override { return add(Variant(v)); }
    // A real holds whole numbers exactly up to 2^53; beyond that they may round, as
    // 9007199254740993 does to 9007199254740992.
    bool number_integer(number_integer_t v) override { return add(static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override { return add(v); }
    bool string(string_t& v) override { return add(Variant(std::move(v))); }
    bool binary(binary_t&) override { return add(Variant()); }
    bool start_object(std::size_t) override { return open(Dictionary()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t pos, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        position = pos;
        message = ex.what();
        return false;
    }

private:
    struct Open {
        Variant value;
        std::string key;  // where it goes in the map around it
    };

    bool add(Variant v) {
        if (open_.empty()) {
            result = std::move(v);
        } else if (Variant& into = open_.back().value; into.is_array()) {
            into.as_array().push_back(std::move(v));
        } else {
            into.as_dict().set(key_, std::move(v));
        }
        return true;
    }
    bool open(Variant container) {
        // With 256 containers open, the 257th is refused.
        if (open_.size() >= static_cast<size_t>(MAX_DEPTH)) {
            too_deep = true;
            return false;
        }
        open_.push_back({std::move(container), std::move(key_)});
        return true;
    }
    // The container leaves the stack before it is added, so that `add` puts it into the one around
    // it. In {"a":{"b":1}} opening the inner map saves "a", "b" then overwrites `key_`, and
    // closing puts "a" back for the inner map to go under.
    bool close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        return add(std::move(done.value));
    }

    std::vector<Open> open_;
    std::string key_;  // the key of the next value of the innermost map
};

// Where the text first opens a list or map deeper than `depth`, brackets inside strings aside.
size_t position_deeper_than(std::string_view text, int depth) {
    int open = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // The character after a backslash is stepped over, so that an escaped quote does not
            // end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) return i;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return text.size();
}

void escape_into(std::string& out, const std::string& s) {
    // The library adds the quotes and escapes. Bytes that are not valid UTF-8 become the
    // replacement character; its default handler would throw instead.
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes `v`, or for a list or map its opening bracket, answering whether it opened one.
bool write_or_open(std::string& out, const Variant& v) {
    switch (v.type()) {
        case Variant::Type::NIL:
        case Variant::Type::NODE: out += "null"; break;
        case Variant::Type::BOOL: out += v.to_bool() ? "true" : "false"; break;
        case Variant::Type::INT: out += std::to_string(v.to_int()); break;
        case Variant::Type::REAL: {
            double d = v.to_real();
            out += std::isfinite(d) ? format_number_exact(d) : "null";
            break;
        }
        case Variant::Type::STRING: escape_into(out, v.as_string()); break;
        case Variant::Type::OBJECT: {
            auto res = v.as<Resource>();
            if (res) {
                escape_into(out, res->resource_path());
            } else {
                out += "null";
            }
            break;
        }
        case Variant::Type::ARRAY: out += '['; return true;
        case Variant::Type::DICTIONARY: out += '{'; return true;
    }
    return false;
}

// Writes a value with a stack of the lists and maps being written instead of recursion, so a
// value of any depth can be written.
void write(std::string& out, const Variant& value, std::string_view indent) {
    struct Frame {
        const Variant* container;
        size_t next = 0;  // the element to write next
    };
    std::vector<Frame> open;
    auto newline = [&](size_t depth) {
        if (indent.empty()) return;
        out += '\n';
        for (size_t i = 0; i < depth; ++i) out += indent;
    };
    if (write_or_open(out, value)) open.push_back({&value});
    while (!open.empty()) {
        const size_t depth = open.size();
        // This refers to the Variant, not to the frame, so it stays valid when `push_back` below
        // moves the frames. The count is advanced before that push too, so the walk resumes at the
        // next element.
        const Variant& container = *open.back().container;
        const size_t index = open.back().next++;
        if (index == container.size()) {
            // Only a container with elements closes on a line of its own; an empty one gives [] or
            // {}. With a two-space indent, {"a":[1]} puts 1 at four spaces, ] at two and } at
            // none.
            if (index) newline(depth - 1);
            out += container.is_array() ? ']' : '}';
            open.pop_back();
            continue;
        }
        if (index) out += ',';
        newline(depth);
        const Variant* element = nullptr;
        if (container.is_array()) {
            element = &container.as_array()[index];
        } else {
            const auto& [key, entry] = *(container.as_dict().begin() + static_cast<long>(index));
            escape_into(out, key);
            out += indent.empty() ? ":" : ": ";
            element = &entry;
        }
        if (write_or_open(out, *element)) open.push_back({element});
    }
}

}  // namespace

Error parse(std::string_view text, Variant& out, ParseError* error) {
    out = Variant();
    Builder builder;
    // The library also fails on empty text and on anything but white space after the first value.
    // `out` has been reset by then, and half-built content stays in `builder`.
    if (Json::sax_parse(text.begin(), text.end(), &builder)) {
        out = std::move(builder.result);
        return Error::OK;
    }
    if (error) {
        size_t upto = builder.position;
        if (builder.too_deep) {
            upto = position_deeper_than(text, MAX_DEPTH);
            error->message = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        } else {
            error->message = builder.message;
        }
        // The library counts the end of the input as a character read, so for text cut short its
        // position can lie one past the end.
        upto = std::min(upto, text.size());
        error->line = 1 + static_cast<int>(std::count(
                              text.begin(), text.begin() + static_cast<long>(upto), '\n'));
    }
    return Error::PARSE_ERROR;
}

std::string stringify(const Variant& value, std::string_view indent) {
    std::string out;
    write(out, value, indent);
    return out;
}

}  // namespace engine::json
