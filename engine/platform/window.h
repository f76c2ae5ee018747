#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Log;

// The game's window: portrait, drawn in logical units 1080 wide, as tall as the window's shape
// makes them (height / width x 1080).
class Window {
public:
    static constexpr double LOGICAL_WIDTH = 1080.0;

    // Opens a window of `width` x `height` pixels; null (with one line in the log) when no
    // display can be used.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vector2 logical_size() const;
    // Handles pending window events; false once the window was closed.
    bool poll_events();
    void clear(const Color& color);
    void fill_rect(const Rect2& rect, const Color& color);
    void present();

    // The logical height for a window shape.
    static double logical_height_for(int pixel_width, int pixel_height);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    void update_logical_size();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace engine
