/*
 * Drains SDL's event queue on each poll and routes events by type: keys, mouse, touches and
 * gamepads go to Input, focus and app state to the tree's signals, and lost frames to the display.
 * Gamepads live in two maps keyed by SDL's instance id, one holding the open controller and the
 * other the small device number Input sees; both must be filled and emptied together. The
 * constructor starts SDL's game controller subsystem and the destructor closes the pads before
 * giving it back.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Buttons other than these three become NONE, which poll drops.
MouseButton mouse_button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return MouseButton::LEFT;
        case SDL_BUTTON_RIGHT: return MouseButton::RIGHT;
        case SDL_BUTTON_MIDDLE: return MouseButton::MIDDLE;
        default: return MouseButton::NONE;
    }
}

}  // namespace

EventPump::EventPump(Input& input, Display& display, SceneTree& tree)
    : input_(input), display_(display), tree_(tree) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL also reports pads that are already plugged in as added, so they are opened by the same
    // case in poll as later ones.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

EventPump::~EventPump() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Gives -1 for a pad that was not opened here, and poll then ignores its events.
int EventPump::device_for(int instance_id) const {
    auto it = devices_.find(instance_id);
    return it == devices_.end() ? -1 : it->second;
}

bool EventPump::poll() {
    bool open = true;
    const Vector2 screen = display_.get_viewport_size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                tree_.close_requested.emit();
                // The loop goes on after a close request, so events queued behind it are still
                // handled before false is returned.
                open = false;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: display_.window_lost_frame(); break;
            case SDL_WINDOWEVENT:
                // The logical size is brought up to date first, so that the redraw already uses
                // the new proportions.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && display_.window()) {
                    display_.window()->update_logical_size();
                    display_.window_lost_frame();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    display_.window_lost_frame();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Without focus the window gets no key releases, so a key let go elsewhere
                    // would otherwise stay held.
                    input_.release_all();
                    tree_.focus_lost.emit();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    tree_.focus_gained.emit();
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: tree_.app_backgrounded.emit(); break;
            case SDL_APP_DIDENTERFOREGROUND: tree_.app_foregrounded.emit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                input_.push<KeyEvent>(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // A second guard beside the hints: a mouse event that SDL made from a touch would
                // count the same touch twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton b = mouse_button_of(e.button.button);
                if (b == MouseButton::NONE) break;
                auto ev = std::make_unique<MouseButtonEvent>(b, e.type == SDL_MOUSEBUTTONDOWN,
                                                             Vector2(e.button.x, e.button.y));
                // SDL counts clicks in a row, so a third quick click is marked as well.
                ev->double_click = e.button.clicks >= 2;
                input_.parse_input_event(std::move(ev));
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                uint32_t mask = 0;
                if (e.motion.state & SDL_BUTTON_LMASK) mask |= mouse_button_bit(MouseButton::LEFT);
                if (e.motion.state & SDL_BUTTON_RMASK) mask |= mouse_button_bit(MouseButton::RIGHT);
                if (e.motion.state & SDL_BUTTON_MMASK)
                    mask |= mouse_button_bit(MouseButton::MIDDLE);
                input_.push<MouseMotionEvent>(Vector2(e.motion.x, e.motion.y),
                                              Vector2(e.motion.xrel, e.motion.yrel), mask);
                break;
            }
            case SDL_MOUSEWHEEL: {
                // A wheel step becomes a press and a release at the last known mouse position.
                // Purely sideways scrolling is ignored, and a bigger y still gives a single pair.
                if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
                MouseButton b = e.wheel.y > 0 ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN;
                Vector2 at = input_.get_mouse_position();
                input_.push<MouseButtonEvent>(b, true, at);
                input_.push<MouseButtonEvent>(b, false, at);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                // SDL gives finger positions as fractions of the window, so 0.5 across a viewport
                // 540 wide becomes 270.
                input_.push<TouchEvent>(static_cast<int>(e.tfinger.fingerId),
                                        e.type == SDL_FINGERDOWN,
                                        Vector2(e.tfinger.x * screen.x, e.tfinger.y * screen.y));
                break;
            case SDL_FINGERMOTION:
                input_.push<DragEvent>(static_cast<int>(e.tfinger.fingerId),
                                       Vector2(e.tfinger.x * screen.x, e.tfinger.y * screen.y),
                                       Vector2(e.tfinger.dx * screen.x, e.tfinger.dy * screen.y));
                break;
            case SDL_CONTROLLERDEVICEADDED: {
                // For an added pad `which` is a device index, while the removal, button and axis
                // events carry the instance id. The id is therefore read from the opened pad and
                // used as the key.
                SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
                if (!pad) break;
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                int device = 0;  // the lowest number not in use
                // Tries again from each raised number until no pad holds it: with 0 and 2 in use,
                // 0 is taken and 1 is free, so a returning pad fills the gap.
                for (bool taken = true; taken;) {
                    taken = false;
                    for (const auto& [other, number] : devices_) taken = taken || number == device;
                    if (taken) ++device;
                }
                pads_[id] = pad;
                devices_[id] = device;
                const char* name = SDL_GameControllerName(pad);
                input_.gamepad_connected(device, name ? name : "gamepad");
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = pads_.find(e.cdevice.which);
                if (it == pads_.end()) break;
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                // The device number is read here, so its entry may only be erased afterwards.
                input_.gamepad_disconnected(devices_[e.cdevice.which]);
                devices_.erase(e.cdevice.which);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                int device = device_for(e.cbutton.which);
                if (device < 0) break;
                auto ev = std::make_unique<GamepadButtonEvent>(e.cbutton.button,
                                                               e.type == SDL_CONTROLLERBUTTONDOWN);
                ev->device = device;
                input_.parse_input_event(std::move(ev));
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                int device = device_for(e.caxis.which);
                if (device < 0) break;
                // The raw value runs from -32768 to 32767, so the lowest one would give slightly
                // less than -1 without the clamp.
                auto ev = std::make_unique<GamepadAxisEvent>(
                    e.caxis.axis, std::max(-1.0, e.caxis.value / 32767.0));
                ev->device = device;
                input_.parse_input_event(std::move(ev));
                break;
            }
            default: break;
        }
    }
    return open;
}

}  // namespace engine
