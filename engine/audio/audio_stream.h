#pragma once

#include <string>

#include "engine/io/resource.h"

namespace engine {

// A sound or a piece of music as its file holds it (WAV or OGG), loaded by path through the
// resource loader and decoded by the audio backend when first played.
class AudioStream : public Resource {
public:
    explicit AudioStream(std::string data) : data_(std::move(data)) {}
    const std::string& data() const { return data_; }
    // How long the silent backend lets it play, in seconds (it decodes nothing): a WAV file's
    // own length, read from its header when loaded; half a second for anything else.
    double length_hint = 0.5;

private:
    std::string data_;
};

}  // namespace engine
