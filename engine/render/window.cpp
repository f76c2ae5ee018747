/*
 * Opens the SDL window and renderer, or gives null so that the caller can go on without a display.
 * `open` takes the video subsystem, then the window, then the renderer, and a failure on the way
 * gives back what was already taken. Once a Window exists, its destructor does that work. The
 * renderer's logical size depends on the shape of its output, so it has to be set again after a
 * change of size.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/io/log.h"

namespace engine {

// A 540 x 1200 window gives 1200 / 540 * 1080 = 2400. The cast comes before the division to keep
// the fraction, and a width of zero or less gives a square instead of dividing by it.
double Window::logical_height_for(int pixel_width, int pixel_height) {
    if (pixel_width <= 0) return LOGICAL_WIDTH;
    return static_cast<double>(pixel_height) / pixel_width * LOGICAL_WIDTH;
}

namespace {

// SDL quietly falls back to drivers that show nothing; those count as no display.
bool shows_nothing(const char* driver) {
    std::string d = driver ? driver : "";
    return d.empty() || d == "offscreen" || d == "dummy";
}

bool display_named() {
#ifdef __linux__
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, Log& log) {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER is left for SDL to try even when no display variable is
    // set.
    if (!display_named() && !(forced && *forced)) {
        log.warn("No display found: running the headless game.");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.warn(std::string("No display found (") + SDL_GetError() +
                 "): running the headless game.");
        return nullptr;
    }
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        log.warn("No display found: running the headless game.");
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer has any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log.warn(std::string("Cannot open a window (") + SDL_GetError() + "): running headless.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the second choice, asked for without vsync.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log.warn(std::string("Cannot draw in the window (") + SDL_GetError() +
                 "): running headless.");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window(window, renderer));
    w->update_logical_size();
    return w;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first; the video subsystem goes last, as both
    // need it.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

Vector2 Window::logical_size() const {
    int w = 0, h = 0;
    // With high DPI allowed, the output can have more pixels than the window's nominal size, so
    // the renderer is asked and not the window.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {LOGICAL_WIDTH, logical_height_for(w, h)};
}

void Window::update_logical_size() {
    Vector2 size = logical_size();
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.x),
                             static_cast<int>(std::lround(size.y)));
}

void Window::present() { SDL_RenderPresent(renderer_); }

void Window::set_fullscreen(bool fullscreen) {
    // Desktop fullscreen takes on the desktop's size, which can change the shape, so the logical
    // size is worked out again.
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    update_logical_size();
}

bool Window::is_fullscreen() const {
    // This flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Vector2 Window::logical_to_window(Vector2 logical) const {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(logical.x),
                              static_cast<float>(logical.y), &x, &y);
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace engine
