#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/engine.h"

namespace test_support {

// A mono 16-bit WAV file of `frames` samples of a ramp, at `rate` frames a second.
inline std::string wav_bytes(int frames, int rate = 22050) {
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    std::string s = "RIFF";
    u32(s, 36 + static_cast<uint32_t>(frames) * 2);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1);
    u16(s, 1);
    u32(s, static_cast<uint32_t>(rate));
    u32(s, static_cast<uint32_t>(rate) * 2);
    u16(s, 2);
    u16(s, 16);
    s += "data";
    u32(s, static_cast<uint32_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        u16(s, static_cast<uint16_t>(static_cast<int16_t>((i % 200) * 100 - 10000)));
    return s;
}

// A sound of `seconds` written to the user folder as `name` and loaded from there: the silent
// backend lets it play that long.
inline std::shared_ptr<engine::AudioStream> tone(engine::Engine& eng, const std::string& name,
                                                 double seconds) {
    const std::string path = "user://" + name;
    if (eng.files().write_atomic(path, wav_bytes(static_cast<int>(std::lround(seconds * 22050)))) !=
        engine::Error::OK)
        return nullptr;
    return eng.resources().load_as<engine::AudioStream>(path);
}

}  // namespace test_support
