/*
 * Converts between UTF-8 bytes and code points in both directions. Decoding walks the text with
 * utf8_next, which reads one sequence and moves the index on by at least one byte, so the loop in
 * utf8_decode ends on malformed input too. Encoding runs utf8_append over the code points,
 * appending one to four bytes for each.
 */
#include "engine/text/utf8.h"

namespace engine {

char32_t utf8_next(std::string_view text, size_t& i) {
    constexpr char32_t BAD = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t cp = lead;
    // The lead byte's high bits give the count of continuation bytes, and its low bits start the
    // value. For C3 A9, extra is 1 and cp starts at 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0x80) {
        ++i;
        return BAD;
    }
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = i + extra < text.size();
    for (size_t k = 1; ok && k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        ok = (c & 0xC0) == 0x80;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
        // Only the lead byte is skipped, so a valid character right after a broken sequence is
        // still read.
        ++i;
        return BAD;
    }
    i += extra + 1;
    return cp;
}

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so this capacity is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(utf8_next(text, i));
    return out;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For example, 0x20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8_append(out, cp);
    return out;
}

}  // namespace engine
