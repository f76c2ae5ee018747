/*
 * Looks for signs of a sound device, from the cheapest to the most specific: environment settings
 * first, then sound server sockets, then ALSA configuration and device nodes. The first sign found
 * settles the answer.
 */
#include "engine/audio/sound_device_probe.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool set(const EnvironmentReader& env, const char* name) {
    const char* value = env(name);
    // A variable set to an empty string counts as absent.
    return value && *value;
}

bool present(const std::filesystem::path& p) {
    // With the error code, a path that can't be examined counts as absent instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

// An ALSA playback or capture device node: /dev/snd/pcmC0D0p and the like.
bool has_pcm_node(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().filename().string().rfind("pcm", 0) == 0) return true;
    }
    return false;
}

}  // namespace

bool may_have_sound_device(const std::filesystem::path& root, const EnvironmentReader& env) {
#ifdef __linux__
    if (set(env, "SDL_AUDIODRIVER") || set(env, "PULSE_SERVER") || set(env, "AUDIODEV"))
        return true;
    if (set(env, "XDG_RUNTIME_DIR")) {
        // XDG_RUNTIME_DIR is an absolute path; under a test's root it is read inside the root.
        const std::filesystem::path run =
            root / std::filesystem::path(env("XDG_RUNTIME_DIR")).relative_path();
        if (present(run / "pulse" / "native") || present(run / "pipewire-0")) return true;
    }
    // relative_path drops the leading slash, because joining an absolute path would discard
    // `root`: HOME=/home/u under /tmp/t gives /tmp/t/home/u/.asoundrc.
    if (set(env, "HOME") &&
        present(root / std::filesystem::path(env("HOME")).relative_path() / ".asoundrc"))
        return true;
    return present(root / "etc" / "asound.conf") || has_pcm_node(root / "dev" / "snd");
#else
    (void)root;
    (void)env;
    return true;
#endif
}

bool may_have_sound_device() {
    return may_have_sound_device("/", [](const char* name) { return std::getenv(name); });
}

}  // namespace engine
