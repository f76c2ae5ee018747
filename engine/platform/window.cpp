/*
 * Opens an SDL window with a renderer and draws in logical units: the width is fixed, the height
 * follows the window's proportions, and SDL scales the result to real pixels. open works in
 * stages, and a stage that fails undoes the earlier ones, logs a warning and returns null so that
 * the game can run headless. A finished Window owns the renderer, the window and its hold on the
 * video subsystem, and releases them in that order.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/io/log.h"

namespace engine {

// A 1080 by 1920 window gives 1920 / 1080, about 1.78 times the logical width. A width of zero
// would divide by zero, so it yields a square instead.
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
    // A variable that is set but empty counts as missing.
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
    // A driver named by hand skips this check, though one that shows nothing is still turned away
    // below.
    if (!display_named() && !(forced && *forced)) {
        log.warn("No display found: running the headless game.");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.warn(std::string("No display found (") + SDL_GetError() + "): running the headless game.");
        return nullptr;
    }
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        log.warn("No display found: running the headless game.");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The error text is read before the cleanup, since later SDL calls may replace it.
        log.warn(std::string("Cannot open a window (") + SDL_GetError() + "): running headless.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The first try asks for a renderer that waits for the display; the software one is the
    // fallback.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log.warn(std::string("Cannot draw in the window (") + SDL_GetError() + "): running headless.");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window(window, renderer));
    w->update_logical_size();
    return w;
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 Window::logical_size() const {
    int w = 0, h = 0;
    // Measured in the renderer's pixels, which on a high-density screen can outnumber the window's
    // own units.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {LOGICAL_WIDTH, logical_height_for(w, h)};
}

void Window::update_logical_size() {
    Vector2 size = logical_size();
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.x), static_cast<int>(std::lround(size.y)));
}

bool Window::poll_events() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_logical_size();
    }
    return open;
}

void Window::clear(const Color& c) {
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r8()), static_cast<Uint8>(c.g8()),
                           static_cast<Uint8>(c.b8()), static_cast<Uint8>(c.a8()));
    SDL_RenderClear(renderer_);
}

void Window::fill_rect(const Rect2& r, const Color& c) {
    // Blending lets a colour with partial alpha show what lies beneath; SDL's clear ignores this
    // mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r8()), static_cast<Uint8>(c.g8()),
                           static_cast<Uint8>(c.b8()), static_cast<Uint8>(c.a8()));
    SDL_FRect fr{static_cast<float>(r.position.x), static_cast<float>(r.position.y),
                 static_cast<float>(r.size.x), static_cast<float>(r.size.y)};
    SDL_RenderFillRectF(renderer_, &fr);
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
