#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/scripted_input.h"

namespace engine {

class Audio;
class Display;
class Input;
class Log;
class SceneTree;
class Vibration;

struct RunOptions {
    bool headless = false;           // no window and no sound device
    std::optional<uint64_t> frames;  // stop after this many physics frames
    // Without a window and without `frames`, the run stops after this many (ten seconds of
    // game time), so that a machine with no display sees it end.
    uint64_t headless_frames = 600;
    // Without a window and without `frames`, run until the tree quits instead (a game that
    // ends by itself, such as one played by a pilot).
    bool until_quit = false;
    std::string screenshot;              // a PNG of the last frame, written when the run stops
    std::vector<ScriptedPress> presses;  // scripted input
    std::string title;                   // the window's title
    int width = 540;                     // the window's size in pixels
    int height = 960;
};

// What the main loop drives: the engine root above this module, through the parts the loop uses
// and its two ways of stepping.
class LoopedEngine {
public:
    virtual ~LoopedEngine() = default;
    virtual SceneTree& tree() = 0;
    virtual Display& display() = 0;
    virtual Input& input() = 0;
    virtual Audio& audio() = 0;
    virtual Vibration& vibration() = 0;
    virtual Log& log() = 0;
    virtual void step_frame(double real_delta) = 0;
    virtual void step_fixed() = 0;
};

// Runs the engine until the tree quits, the window is closed, `interrupted` is set, or the
// frames are done: in a window stepping in real time at the display's frame rate, even where
// the driver does not wait for the display, and drawing only the frames that change the screen
// (falling back to headless when none can be opened),
// or headless stepping fixed frames as fast as it can (with a screenshot asked and no frame
// count, one frame; else `headless_frames`, or with `until_quit` no limit). It prints how to
// stop it and, headless, how far it has come: a line every tenth of the run, at most one a
// second of game time; at the end, headless or with a frame count, "frames: N", and in a
// window a debug line "frames drawn: D of N". Returns the tree's exit code.
int run_main_loop(LoopedEngine& engine, const RunOptions& options,
                  const volatile std::sig_atomic_t* interrupted = nullptr);

}  // namespace engine
