// Whether opening the sound device is worth trying, read from a made-up machine: a folder
// standing for its root, and its environment.
#include "engine/audio/sound_device_probe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"

using namespace engine;

namespace {

#ifdef __linux__
// The files and the environment both come from the case, so the sound setup of the machine running
// the test does not decide the answer.
TEST(SoundDeviceProbe, TellsMachinesWithoutSoundFromOthers) {
    struct Case {
        const char* what;
        // Relative paths, since joining an absolute one to the root would replace the root. The
        // environment keeps its leading slash, so "/run/user/7" has to be looked up below the
        // made-up root.
        std::vector<std::string> files;  // made under the root
        std::map<std::string, std::string> env;
        bool expected;
    } cases[] = {
        {"nothing at all", {}, {}, false},
        {"a sound folder without devices", {"dev/snd/timer", "dev/snd/seq"}, {}, false},
        {"an empty driver setting", {}, {{"SDL_AUDIODRIVER", ""}}, false},
        {"a runtime folder without a server",
         {"run/user/7/bus"},
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         false},
        {"an ALSA playback device", {"dev/snd/pcmC0D0p"}, {}, true},
        {"an ALSA configuration", {"etc/asound.conf"}, {}, true},
        {"a player's ALSA configuration", {"home/ann/.asoundrc"}, {{"HOME", "/home/ann"}}, true},
        {"a PulseAudio socket",
         {"run/user/7/pulse/native"},
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         true},
        {"a PipeWire socket",
         {"run/user/7/pipewire-0"},
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         true},
        {"a sound server named", {}, {{"PULSE_SERVER", "tcp:speaker"}}, true},
        {"an SDL driver chosen", {}, {{"SDL_AUDIODRIVER", "dummy"}}, true},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the files of one from turning the next one's answer to
        // true.
        test_support::TempDir root;
        for (const std::string& f : c.files) {
            std::filesystem::create_directories((root.path() / f).parent_path());
            // Plain one-byte files stand for devices and sockets.
            std::ofstream(root.path() / f).put('\n');
        }
        // Gives null for an unset variable and "" for one set to nothing, which the empty driver
        // case relies on.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(may_have_sound_device(root.path(), env), c.expected) << c.what;
    }
}
#endif

}  // namespace
