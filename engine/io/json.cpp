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

// Builds the variant straight from the parser's events, with no tree of the parser's own in
// between. A repeated key keeps its first place and takes the last value.
class VariantBuilder : public nlohmann::json_sax<Json> {
public:
    explicit VariantBuilder(Variant& root) : root_(root) {}

    bool null() override { return add(Variant()); }
    bool boolean(bool v) override { return add(Variant(v)); }
    bool number_integer(number_integer_t v) override { return add(static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override { return add(v); }
    bool string(string_t& v) override { return add(Variant(std::move(v))); }
    bool binary(binary_t&) override { return add(Variant()); }
    bool start_object(std::size_t) override { return open(Variant(Dictionary())); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Variant(Array())); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t pos, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        position = pos;
        message = ex.what();
        return false;
    }

    std::string message;
    size_t position = 0;

private:
    // Puts a value where the parser stands: the root, the end of the open list, or the open
    // map under the last key.
    Variant* place(Variant value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Variant& container = *open_.back();
        if (container.is_array()) {
            Array& a = container.as_array();
            a.push_back(std::move(value));
            return &a.back();
        }
        Variant& slot = container.as_dict()[key_];
        slot = std::move(value);
        return &slot;
    }
    bool add(Variant value) {
        place(std::move(value));
        return true;
    }
    bool open(Variant container) {
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Variant& root_;
    std::string key_;
    // The lists and maps still open, outermost first; each points into its parent, which
    // takes nothing else until it closes.
    std::vector<Variant*> open_;
};

void escape_into(std::string& out, const std::string& s) {
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(std::string& out, const Variant& v, std::string_view indent, int depth) {
    auto newline = [&](int d) {
        if (indent.empty()) return;
        out += '\n';
        for (int i = 0; i < d; ++i) out += indent;
    };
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
        case Variant::Type::ARRAY: {
            const Array& a = v.as_array();
            out += '[';
            for (size_t i = 0; i < a.size(); ++i) {
                if (i) out += indent.empty() ? "," : ",";
                newline(depth + 1);
                write(out, a[i], indent, depth + 1);
            }
            if (!a.empty()) newline(depth);
            out += ']';
            break;
        }
        case Variant::Type::DICTIONARY: {
            const Dictionary& d = v.as_dict();
            out += '{';
            bool first = true;
            for (const auto& [k, val] : d) {
                if (!first) out += ',';
                first = false;
                newline(depth + 1);
                escape_into(out, k);
                out += indent.empty() ? ":" : ": ";
                write(out, val, indent, depth + 1);
            }
            if (!d.empty()) newline(depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

Error parse(std::string_view text, Variant& out, ParseError* error) {
    out = Variant();
    VariantBuilder builder(out);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return Error::OK;
    out = Variant();
    if (error) {
        error->message = builder.message;
        size_t upto = std::min(builder.position, text.size());
        error->line = 1 + static_cast<int>(std::count(
                              text.begin(), text.begin() + static_cast<long>(upto), '\n'));
    }
    return Error::PARSE_ERROR;
}

std::string stringify(const Variant& value, std::string_view indent) {
    std::string out;
    write(out, value, indent, 0);
    return out;
}

}  // namespace engine::json
