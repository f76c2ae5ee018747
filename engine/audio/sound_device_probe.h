#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// Reads the environment the way getenv does: null when the setting is absent.
using EnvironmentReader = std::function<const char*(const char*)>;

// Whether the machine may have a sound device to open, from what it shows without opening
// one: a sound server's socket, an ALSA device or configuration, or a chosen SDL driver. On a
// machine with none, opening the device only fills the console with the sound library's
// complaints. Paths are read under `root`, "/" but in tests. Other systems than Linux: true.
bool may_have_sound_device(const std::filesystem::path& root, const EnvironmentReader& env);
bool may_have_sound_device();

}  // namespace engine
