#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"

namespace game::json_fields {

// Readers of the fields of a content file's object. A missing field gives the default;
// numbers arrive as reals and whole-number fields are cut toward zero.

std::string text(const engine::Dictionary& d, std::string_view key, std::string fallback = "");
bool flag(const engine::Dictionary& d, std::string_view key, bool fallback = false);
int64_t whole(const engine::Dictionary& d, std::string_view key, int64_t fallback = 0);
double real(const engine::Dictionary& d, std::string_view key, double fallback = 0.0);
std::vector<std::string> texts(const engine::Dictionary& d, std::string_view key);

// A picture (SVG or PNG under res/) kept as its path; "" when none.
std::string picture(const engine::Dictionary& d, std::string_view key);

template <class E>
E enumerated(const engine::Dictionary& d, std::string_view key, E fallback) {
    return static_cast<E>(whole(d, key, static_cast<int64_t>(fallback)));
}

// "CharacterData character_tinker": names the object being read in the lines of its failures.
std::string where(const engine::Dictionary& d);

// The value under `key` itself, not a copy; null when absent.
const engine::Variant& field(const engine::Dictionary& d, std::string_view key);

// A field holding one resource: a path or an inline object (ResourceLoader::load_field).
template <class T>
std::shared_ptr<T> resource(const engine::Dictionary& d, std::string_view key,
                            engine::ResourceLoader& loader) {
    return loader.load_field_as<T>(field(d, key), where(d) + "." + std::string(key));
}

// A field holding a list of resources, in order. With `keep_nulls`, a null element (or one
// that fails to load) keeps its place as null; otherwise it is left out.
template <class T>
std::vector<std::shared_ptr<T>> resources(const engine::Dictionary& d, std::string_view key,
                                          engine::ResourceLoader& loader, bool keep_nulls = false) {
    std::vector<std::shared_ptr<T>> out;
    const std::string holder = where(d) + "." + std::string(key);
    for (const engine::Variant& v : field(d, key).as_array()) {
        auto res = loader.load_field_as<T>(v, holder);
        if (res || keep_nulls) out.push_back(std::move(res));
    }
    return out;
}

}  // namespace game::json_fields
