#pragma once

// Reading and changing the text of the game's line files in tests.
#include <cstddef>
#include <string>

#include "engine/core/variant.h"
#include "engine/io/json.h"

namespace test_support {

// The value of a JSON text; null when it does not parse.
inline engine::Variant parse(const std::string& text) {
    engine::Variant v;
    if (engine::json::parse(text, v) != engine::Error::OK) return {};
    return v;
}

// The first `n` lines of a file's text, each with its line feed.
inline std::string first_lines(const std::string& text, size_t n) {
    size_t end = 0;
    for (size_t i = 0; i < n; ++i) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The text with line `n` (from 1) replaced.
inline std::string with_line(const std::string& text, size_t n, const std::string& line) {
    const size_t start = first_lines(text, n - 1).size();
    const size_t end = text.find('\n', start);
    return text.substr(0, start) + line + text.substr(end);
}

}  // namespace test_support
