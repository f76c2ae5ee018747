/*
 * Puts a scene tree's picture in a window, or on an off-screen surface for a capture. A window
 * frame goes through `prepare_frame`, which collects the items and compares them with what was
 * last shown, and `render` then redraws either the changed area or everything before presenting.
 * The window, its uploads and its retained frame are made and dropped together, because the other
 * two are built on the window's renderer. Losing `shown_` is how other steps force the next frame
 * to be drawn.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/scene_tree.h"
#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "engine/render/retained_frame.h"
#include "engine/render/texture.h"
#include "engine/render/textures.h"
#include "engine/render/uploaded_textures.h"
#include "engine/render/window.h"
#include "engine/render/world_view.h"

namespace engine {
namespace {

void clear_target(SDL_Renderer* r, const Color& c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.r8()), static_cast<Uint8>(c.g8()),
                           static_cast<Uint8>(c.b8()), static_cast<Uint8>(c.a8()));
    SDL_RenderClear(r);
    // Shapes without a texture are drawn in the draw blend mode: translucent ones must blend
    // with what is under them, not replace it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

Display::Display(Textures& textures, FileSystem& files, Log& log)
    : textures_(textures), files_(files), log_(log), renderer_(textures) {}

Display::~Display() { close_window(); }

// The old window is closed before the new one is tried, so a failure leaves no window at all. A
// fullscreen choice made earlier without a window is applied here.
bool Display::open_window(const std::string& title, int width, int height) {
    close_window();
    window_ = Window::open(title, width, height, log_);
    if (!window_) return false;
    uploads_ = std::make_unique<UploadedTextures>(window_->renderer());
    retained_ = std::make_unique<RetainedFrame>(window_->renderer());
    if (fullscreen_) window_->set_fullscreen(true);
    frames_ = 0;
    // A new window has shown nothing yet, so the next frame must be drawn even if the tree has not
    // changed.
    shown_.lose();
    return true;
}

// Does nothing harmful when no window is open, so `open_window` and the destructor call it without
// checking. The uploads and the retained frame go before the window, since they were made with its
// renderer.
void Display::close_window() {
    if (cursor_) {
        SDL_FreeCursor(cursor_);
        cursor_ = nullptr;
    }
    uploads_.reset();
    retained_.reset();
    window_.reset();
}

Vector2 Display::get_viewport_size() const {
    return window_ ? window_->logical_size() : headless_size_;
}

// The view's transform is worked out on each call from the current viewport size, so it follows a
// resize. The transform set by hand applies only while there is no view.
Transform2D Display::get_canvas_transform() const {
    return view_ ? view_->get_view_transform(get_viewport_size()) : canvas_transform_;
}

bool Display::prepare_frame(SceneTree& tree) {
    return shown_.take(renderer_.prepare(tree.root(), get_canvas_transform()), clear_color);
}

bool Display::render(SceneTree& tree) {
    // An unchanged screen is not drawn again: where the driver draws in software, drawing
    // and showing a frame costs far more than working it out.
    if (!window_ || !prepare_frame(tree)) return false;
    const std::optional<Rect2>& area = shown_.changed_area();
    const Vector2 screen = get_viewport_size();
    // On a 1080 by 1920 screen the limit is 1036800 square units: a changed area of 500 by 400
    // (200000) is small, one of 1080 by 960 is exactly half and is not. No area at all also means
    // a whole redraw, as does a retained draw that returns false.
    const bool small = area && area->area() < screen.x * screen.y / 2;
    if (!small || !retained_->draw(renderer_, *uploads_, clear_color, area)) {
        SDL_Renderer* r = window_->renderer();
        clear_target(r, clear_color);
        renderer_.draw(r, *uploads_);
        // This frame went straight to the window, so the retained copy no longer matches it and
        // must not be built upon.
        retained_->lose();
    }
    window_->present();
    // Counts drawn frames only: the purge comes at 600, 1200 and so on, and an unchanged screen
    // does not bring it nearer.
    if (++frames_ % 600 == 0) {
        uploads_->purge();
        textures_.purge();
    }
    return true;
}

// Needs no window: it makes its own renderer and uploads, but shares `renderer_`, whose prepared
// items it replaces. Null when the surface or the renderer cannot be made.
std::shared_ptr<Texture> Display::capture(SceneTree& tree) {
    Vector2 size = get_viewport_size();
    SDL_Surface* surface = new_rgba_surface(static_cast<int>(std::lround(size.x)),
                                            static_cast<int>(std::lround(size.y)));
    if (!surface) return nullptr;
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    if (!soft) {
        log_.error(std::string("Cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The block ends the life of these uploads before their renderer is destroyed, as SDL
        // textures must not outlive it.
        UploadedTextures uploads(soft);
        clear_target(soft, clear_color);
        renderer_.render(tree.root(), get_canvas_transform(), soft, uploads);
        // SDL may queue drawing; presenting flushes it into the surface.
        SDL_RenderPresent(soft);
    }
    // A software renderer does not own its surface, so the pixels remain for the texture.
    SDL_DestroyRenderer(soft);
    return Texture::from_surface(surface);
}

Error Display::save_screenshot(SceneTree& tree, std::string_view path) {
    if (FileSystem::leaves_its_folder(path)) {
        log_.error("Cannot write the screenshot \"" + std::string(path) +
                   "\": the path leads out of its folder");
        return Error::INVALID_PATH;
    }
    auto frame = capture(tree);
    if (!frame) return Error::FAILED;
    std::filesystem::path target = files_.globalize(path);
    std::error_code ec;
    // An error here is not reported by itself: if the folder is missing, saving the PNG fails and
    // gives CANT_WRITE.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    if (IMG_SavePNG(frame->surface(), target.string().c_str()) != 0) {
        log_.error("Cannot write the screenshot \"" + std::string(path) + "\": " + SDL_GetError());
        return Error::CANT_WRITE;
    }
    return Error::OK;
}

void Display::set_cursor_image(const std::shared_ptr<Texture>& texture, Vector2 hot_spot) {
    cursor_image_ = texture;
    cursor_hot_spot_ = hot_spot;
    if (!window_) return;
    SDL_Cursor* made = nullptr;
    if (texture && texture->surface()) {
        made = SDL_CreateColorCursor(texture->surface(), static_cast<int>(hot_spot.x),
                                     static_cast<int>(hot_spot.y));
    }
    // The new cursor is set before the old one is freed, because SDL falls back to its default
    // when the cursor in use is freed. Without a picture, or if making the cursor failed, the
    // default is set.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = made;
}

void Display::set_cursor_visible(bool visible) {
    cursor_visible_ = visible;
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Display::warp_mouse(Vector2 screen_position) {
    warp_position_ = screen_position;
    if (!window_) return;
    Vector2 p = window_->logical_to_window(screen_position);
    SDL_WarpMouseInWindow(window_->sdl_window(), static_cast<int>(p.x), static_cast<int>(p.y));
}

void Display::set_fullscreen(bool fullscreen) {
    fullscreen_ = fullscreen;
    if (!window_) return;
    window_->set_fullscreen(fullscreen);
    shown_.lose();
}

// An open window is asked for its own state; the remembered choice answers only without one.
bool Display::is_fullscreen() const { return window_ ? window_->is_fullscreen() : fullscreen_; }

}  // namespace engine
