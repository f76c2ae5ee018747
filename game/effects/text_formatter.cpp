/*
 * Changes the case of a copy of the text, one byte at a time.
 */
#include "game/effects/text_formatter.h"

#include <cctype>

namespace game {

std::string TextFormatter::upper(std::string_view s) {
    std::string out(s);
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string TextFormatter::lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace game
