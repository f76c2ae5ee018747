#pragma once

#include <map>

struct _SDL_GameController;

namespace engine {

class Display;
class Input;
class SceneTree;

// Turns SDL's events into the engine's: input events queued on Input (touch in logical units,
// SDL's own mouse emulation of touches switched off, since Input does it), gamepads opened as
// they connect, and the window's focus, the app's background and the close request emitted on
// the tree; a window that lost what it showed (uncovered, resized, its renderer reset) is told
// to the display. Made by the main loop when a window exists.
class EventPump {
public:
    EventPump(Input& input, Display& display, SceneTree& tree);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Handles every pending SDL event; false once the player asked to close the window.
    bool poll();

private:
    int device_for(int instance_id) const;

    Input& input_;
    Display& display_;
    SceneTree& tree_;
    std::map<int, _SDL_GameController*> pads_;  // by SDL instance id
    std::map<int, int> devices_;                // SDL instance id to our gamepad number
};

}  // namespace engine
