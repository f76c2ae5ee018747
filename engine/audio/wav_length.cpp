/*
 * Walks the chunks after the 12-byte RIFF header, remembers the byte rate from the format chunk
 * and divides the data chunk's size by it.
 */
#include "engine/audio/wav_length.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

uint32_t read_u32(std::string_view s, size_t at) {
    uint32_t v = 0;
    // The lowest byte comes first: 44 AC 00 00 reads as 44100.
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::optional<double> wav_length(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint32_t bytes_per_second = 0;
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::string_view id = file.substr(at, 4);
        const uint32_t size = read_u32(file, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 12 && body + 12 <= file.size()) {
            bytes_per_second = read_u32(file, body + 8);
        } else if (id == "data") {
            // The format has to come before the data; a rate of zero also ends here, ahead of the
            // division.
            if (bytes_per_second == 0) return std::nullopt;
            // A file cut short plays what it holds.
            const size_t held = std::min<size_t>(size, file.size() - body);
            return static_cast<double>(held) / bytes_per_second;
        }
        // A 5-byte body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace engine
