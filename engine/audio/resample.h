#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// 16-bit interleaved samples played back `pitch` times faster (2: an octave up, half as long),
// by linear interpolation between neighbouring frames.
std::vector<int16_t> resample_frames(const int16_t* samples, size_t frames, int channels,
                                     double pitch);

}  // namespace engine
