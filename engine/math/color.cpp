/*
 * Converts colours between text and their floating-point channels. Color::parse tries the name
 * table first and then hexadecimal digits, and from_string wraps it with a fallback. In the other
 * direction, to_html writes the channels after to8 has clamped and rounded them. Both directions
 * put alpha first in the eight-digit form, so text from to_html can be parsed again.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lower case, because parse lowers its input before comparing. The array size must
// equal the number of rows: a spare entry would have an empty name and match empty text.
constexpr std::array<NamedColor, 28> NAMED{{
    {"white", Color::from_rgba8(255, 255, 255)},     {"black", Color::from_rgba8(0, 0, 0)},
    {"red", Color::from_rgba8(255, 0, 0)},           {"green", Color::from_rgba8(0, 255, 0)},
    {"lime", Color::from_rgba8(0, 255, 0)},          {"blue", Color::from_rgba8(0, 0, 255)},
    {"yellow", Color::from_rgba8(255, 255, 0)},      {"orange", Color::from_rgba8(255, 165, 0)},
    {"purple", Color::from_rgba8(160, 32, 240)},     {"cyan", Color::from_rgba8(0, 255, 255)},
    {"aqua", Color::from_rgba8(0, 255, 255)},        {"magenta", Color::from_rgba8(255, 0, 255)},
    {"fuchsia", Color::from_rgba8(255, 0, 255)},     {"pink", Color::from_rgba8(255, 192, 203)},
    {"brown", Color::from_rgba8(165, 42, 42)},       {"gold", Color::from_rgba8(255, 215, 0)},
    {"silver", Color::from_rgba8(192, 192, 192)},    {"gray", Color::from_rgba8(190, 190, 190)},
    {"grey", Color::from_rgba8(190, 190, 190)},      {"darkgray", Color::from_rgba8(169, 169, 169)},
    {"lightgray", Color::from_rgba8(211, 211, 211)}, {"navy", Color::from_rgba8(0, 0, 128)},
    {"teal", Color::from_rgba8(0, 128, 128)},        {"maroon", Color::from_rgba8(176, 48, 96)},
    {"olive", Color::from_rgba8(128, 128, 0)},       {"violet", Color::from_rgba8(238, 130, 238)},
    {"crimson", Color::from_rgba8(220, 20, 60)},     {"transparent", Color{0, 0, 0, 0}},
}};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller must ensure that `at + 1` is inside `s`; parse does so by accepting only lengths of 6
// and 8.
std::optional<int> hex_byte(std::string_view s, size_t at) {
    int hi = hex_digit(s[at]), lo = hex_digit(s[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return hi * 16 + lo;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Values outside the
// range are clamped first, so 1.2 gives 255.
int to8(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& n : NAMED) {
        if (n.name == lower) return n.color;
    }
    std::string_view hex = text;
    // The '#' is removed only for the hexadecimal form, so "#red" matches no name and then fails
    // the length check.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<int, 4> bytes{255, 0, 0, 0};  // alpha, red, green, blue
    // Six digits start at the red slot and leave alpha at 255: "ff8000" gives 255, 255, 128, 0.
    // Eight digits start at alpha: "80ff0000" is red with alpha 128.
    size_t first = hex.size() == 8 ? 0 : 1;
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        auto v = hex_byte(hex, i * 2);
        if (!v) return std::nullopt;
        bytes[first + i] = *v;
    }
    return from_rgba8(bytes[1], bytes[2], bytes[3], bytes[0]);
}

Color Color::from_string(std::string_view text, Color fallback) {
    return parse(text).value_or(fallback);
}

// The fallback here is a default Color, which is opaque white.
Color Color::from_string(std::string_view text) { return from_string(text, Color{}); }

int Color::r8() const { return to8(r); }
int Color::g8() const { return to8(g); }
int Color::b8() const { return to8(b); }
int Color::a8() const { return to8(a); }

std::string Color::to_html() const {
    char buf[16];
    // Tests the rounded alpha, so 0.999 becomes 255 and takes the short form.
    if (a8() == 255) {
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r8(), g8(), b8());
    } else {
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", a8(), r8(), g8(), b8());
    }
    return buf;
}

}  // namespace engine
