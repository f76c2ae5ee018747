/*
 * Reads single fields of a content object, giving a fallback when the key is absent. Text and
 * number readers also fall back on a value of another kind, while flags and text lists convert
 * what they find. No reader changes the dictionary.
 */
#include "game/data/json_fields.h"

#include "engine/math/rounding.h"

namespace game::json_fields {

std::string text(const engine::Dictionary& d, std::string_view key, std::string fallback) {
    const engine::Variant* v = d.find(key);
    return v && v->is_string() ? v->as_string() : fallback;
}

bool flag(const engine::Dictionary& d, std::string_view key, bool fallback) {
    const engine::Variant* v = d.find(key);
    // Only an absent key or a null gives the fallback; any other value, such as a number, is
    // converted.
    return v && !v->is_nil() ? v->to_bool() : fallback;
}

int64_t whole(const engine::Dictionary& d, std::string_view key, int64_t fallback) {
    const engine::Variant* v = d.find(key);
    return v && v->is_number() ? engine::to_whole(v->to_real()) : fallback;
}

double real(const engine::Dictionary& d, std::string_view key, double fallback) {
    const engine::Variant* v = d.find(key);
    return v && v->is_number() ? v->to_real() : fallback;
}

std::vector<std::string> texts(const engine::Dictionary& d, std::string_view key) {
    std::vector<std::string> out;
    for (const engine::Variant& v : field(d, key).as_array()) out.push_back(v.to_string());
    return out;
}

std::string picture(const engine::Dictionary& d, std::string_view key) {
    std::string path = text(d, key);
    if (!path.empty() && path.find("://") == std::string::npos) path = "res://" + path;
    return path;
}

const engine::Variant& field(const engine::Dictionary& d, std::string_view key) {
    // Static, so the reference returned for an absent key stays valid. For a present key the
    // reference points into the dictionary and must not outlive it.
    static const engine::Variant none;
    const engine::Variant* v = d.find(key);
    return v ? *v : none;
}

std::string where(const engine::Dictionary& d) {
    std::string id = text(d, "my_id");
    if (id.empty()) id = text(d, "key");
    return text(d, "type") + (id.empty() ? "" : " " + id);
}

}  // namespace game::json_fields
