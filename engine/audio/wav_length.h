#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How long a WAV file plays, in seconds, from its header: the data chunk's size over the format's
// bytes a second (PCM, mu-law and the block formats alike). Empty when the bytes are not a WAV
// file with both chunks.
std::optional<double> wav_length(std::string_view file);

}  // namespace engine
