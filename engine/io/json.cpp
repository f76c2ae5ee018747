#include "engine/io/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/number_format.h"
#include "engine/io/resource.h"

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

Variant from_json(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return Variant();
        case Json::value_t::boolean: return Variant(j.get<bool>());
        case Json::value_t::number_integer: return Variant(static_cast<double>(j.get<int64_t>()));
        case Json::value_t::number_unsigned: return Variant(static_cast<double>(j.get<uint64_t>()));
        case Json::value_t::number_float: return Variant(j.get<double>());
        case Json::value_t::string: return Variant(j.get<std::string>());
        case Json::value_t::array: {
            Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(from_json(e));
            return Variant(std::move(a));
        }
        case Json::value_t::object: {
            Dictionary d;
            for (auto it = j.begin(); it != j.end(); ++it) d.set(it.key(), from_json(it.value()));
            return Variant(std::move(d));
        }
        default: return Variant();
    }
}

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
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        if (error) {
            // Find where it broke with the exception-free SAX interface.
            struct Locator : nlohmann::json_sax<Json> {
                std::string message;
                size_t position = 0;
                bool null() override { return true; }
                bool boolean(bool) override { return true; }
                bool number_integer(number_integer_t) override { return true; }
                bool number_unsigned(number_unsigned_t) override { return true; }
                bool number_float(number_float_t, const string_t&) override { return true; }
                bool string(string_t&) override { return true; }
                bool binary(binary_t&) override { return true; }
                bool start_object(std::size_t) override { return true; }
                bool key(string_t&) override { return true; }
                bool end_object() override { return true; }
                bool start_array(std::size_t) override { return true; }
                bool end_array() override { return true; }
                bool parse_error(std::size_t pos, const std::string&,
                                 const nlohmann::detail::exception& ex) override {
                    position = pos;
                    message = ex.what();
                    return false;
                }
            } locator;
            Json::sax_parse(text.begin(), text.end(), &locator,
                            nlohmann::detail::input_format_t::json, false);
            error->message = locator.message;
            size_t upto = std::min(locator.position, text.size());
            error->line = 1 + static_cast<int>(std::count(
                                  text.begin(), text.begin() + static_cast<long>(upto), '\n'));
        }
        return Error::PARSE_ERROR;
    }
    out = from_json(j);
    return Error::OK;
}

std::string stringify(const Variant& value, std::string_view indent) {
    std::string out;
    write(out, value, indent, 0);
    return out;
}

}  // namespace engine::json
