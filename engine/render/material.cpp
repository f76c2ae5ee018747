/*
 * Keeps parameters in a map from name to a number or a colour, and counts real changes in a
 * version. ShownFrame compares that version to decide whether items holding the material must be
 * drawn again.
 */
#include "engine/render/material.h"

namespace engine {

void Material::set(std::string_view name, const Value& value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        params_.emplace(std::string(name), value);
    } else if (it->second == value) {
        // Setting an equal value leaves the version alone, so code that sets a parameter every
        // frame causes no redraw by it.
        return;
    } else {
        it->second = value;
    }
    ++version_;
}

void Material::clear_param(std::string_view name) {
    auto it = params_.find(name);
    if (it == params_.end()) return;
    params_.erase(it);
    ++version_;
}

bool Material::has_param(std::string_view name) const {
    return params_.find(name) != params_.end();
}

double Material::get_number(std::string_view name, double fallback) const {
    auto it = params_.find(name);
    if (it == params_.end()) return fallback;
    // get_if gives null when the value is a colour, so a wrong kind reads as absent.
    const double* v = std::get_if<double>(&it->second);
    return v ? *v : fallback;
}

std::optional<Color> Material::get_color(std::string_view name) const {
    auto it = params_.find(name);
    if (it == params_.end()) return std::nullopt;
    const Color* c = std::get_if<Color>(&it->second);
    return c ? std::optional<Color>(*c) : std::nullopt;
}

}  // namespace engine
