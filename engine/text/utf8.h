#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string utf8_decode(std::string_view text);
void utf8_append(std::string& out, char32_t cp);
std::string utf8_encode(std::u32string_view text);

}  // namespace engine
