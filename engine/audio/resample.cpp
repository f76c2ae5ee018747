/*
 * Walks the input in steps of `pitch` frames and blends the two frames around each position,
 * channel by channel.
 */
#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<int16_t> resample_frames(const int16_t* in, size_t frames, int channels, double pitch) {
    std::vector<int16_t> out;
    if (frames < 2 || channels <= 0 || !(pitch > 0)) return out;
    const auto out_frames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    const auto ch = static_cast<size_t>(channels);
    out.resize(out_frames * ch);
    for (size_t f = 0; f < out_frames; ++f) {
        double at = static_cast<double>(f) * pitch;
        // The last pair starts at frames - 2, so i + 1 stays in range. 4 frames at pitch 0.5:
        // output frame 7 falls at 3.5, takes i = 2 and t = 1, and repeats the last frame.
        size_t i = std::min(static_cast<size_t>(at), frames - 2);
        double t = std::min(1.0, at - static_cast<double>(i));
        for (size_t c = 0; c < ch; ++c) {
            double a = in[i * ch + c], b = in[(i + 1) * ch + c];
            out[f * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace engine
