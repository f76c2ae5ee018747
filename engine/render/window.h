#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Log;

// The game's window and its SDL renderer: portrait, drawn in logical units 1080 wide and as
// tall as the window's shape makes them (height / width x 1080). The display owns it.
class Window {
public:
    static constexpr double LOGICAL_WIDTH = 1080.0;

    // Opens a window of `width` x `height` pixels; null (with one line in the log) when no
    // display can be used.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdl_window() const { return window_; }
    uint32_t id() const;
    Vector2 logical_size() const;
    // Follows a change of the window's size.
    void update_logical_size();
    void present();
    void set_fullscreen(bool fullscreen);
    bool is_fullscreen() const;
    // Logical coordinates to the window's pixels and back.
    Vector2 logical_to_window(Vector2 logical) const;

    // The logical height for a window shape.
    static double logical_height_for(int pixel_width, int pixel_height);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace engine
