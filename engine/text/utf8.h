#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string utf8_decode(std::string_view text);
// The code point that starts at `i` (before the end), moving `i` past it; as utf8_decode reads.
char32_t utf8_next(std::string_view text, size_t& i);
void utf8_append(std::string& out, char32_t cp);
std::string utf8_encode(std::u32string_view text);

}  // namespace engine
