#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/math/vector2.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shown_frame.h"

struct SDL_Cursor;

namespace engine {

class FileSystem;
class Log;
class RetainedFrame;
class SceneTree;
class Texture;
class Textures;
class UploadedTextures;
class Window;

// Where frames go: the game's window, or nothing at all (headless, the default). Either way it
// knows the logical screen size (1080 wide), how the world is seen (the current view's
// transform) and the cursor's state, and it can draw any frame into a PNG file through SDL's
// software renderer. The engine root owns it.
class Display : public Screen {
public:
    static constexpr double LOGICAL_WIDTH = 1080.0;
    static constexpr double HEADLESS_HEIGHT = 1920.0;

    Display(Textures& textures, FileSystem& files, Log& log);
    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Opens the window; false (with a line in the log) when none can be opened, and the
    // display stays headless.
    bool open_window(const std::string& title, int width, int height);
    bool has_window() const { return window_ != nullptr; }
    Window* window() const { return window_.get(); }
    void close_window();

    // ---- the screen, in logical units
    Vector2 get_viewport_size() const override;
    // The size used while headless.
    void set_headless_size(Vector2 size) { headless_size_ = size; }
    Color clear_color = Color::from_rgba8(24, 22, 30);

    // ---- the world's view: world coordinates to screen coordinates, the current view's while
    // there is one, else the transform set here (identity at first)
    Transform2D get_canvas_transform() const override;
    void set_canvas_transform(const Transform2D& transform) { canvas_transform_ = transform; }
    void set_world_view(const WorldView* view) override { view_ = view; }
    const WorldView* get_world_view() const override { return view_; }

    // ---- frames
    // Draws the tree into the window and shows it, unless the frame would show just what the
    // window shows already; true when it drew (never headless). A frame that changes less than
    // half the screen is drawn only where it changed, into a kept copy of the window's pixels
    // that is then shown whole (RetainedFrame).
    bool render(SceneTree& tree);
    // Makes the tree's next frame ready to draw (collected, its drawings recorded) and tells
    // whether it would show anything other than the frame last shown, or the window lost that
    // one; `render` asks it first. Headless, it tells what a window would do.
    bool prepare_frame(SceneTree& tree);
    // The window no longer shows its last frame (uncovered, resized, its renderer reset): the
    // next one is drawn whatever it holds.
    void window_lost_frame() { shown_.lose(); }
    // Frames drawn into the window since it opened.
    uint64_t frames_drawn() const { return frames_; }
    // Draws the tree as it stands with the software renderer, at the logical size.
    std::shared_ptr<Texture> capture(SceneTree& tree);
    // `capture` written as a PNG file ("user://" and "res://" paths work; folders are made).
    Error save_screenshot(SceneTree& tree, std::string_view path);
    CanvasRenderer& canvas_renderer() { return renderer_; }

    // ---- the mouse cursor and the window's mode (remembered headless)
    // A picture for the cursor with its hot spot in pixels; null goes back to the system's.
    void set_cursor_image(const std::shared_ptr<Texture>& texture, Vector2 hot_spot);
    const std::shared_ptr<Texture>& cursor_image() const { return cursor_image_; }
    Vector2 cursor_hot_spot() const { return cursor_hot_spot_; }
    void set_cursor_visible(bool visible);
    bool is_cursor_visible() const { return cursor_visible_; }
    // Puts the mouse at a logical screen position.
    void warp_mouse(Vector2 screen_position);
    Vector2 last_warp_position() const { return warp_position_; }
    void set_fullscreen(bool fullscreen);
    bool is_fullscreen() const;

private:
    Textures& textures_;
    FileSystem& files_;
    Log& log_;
    CanvasRenderer renderer_;
    ShownFrame shown_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<UploadedTextures> uploads_;
    std::unique_ptr<RetainedFrame> retained_;
    Vector2 headless_size_{LOGICAL_WIDTH, HEADLESS_HEIGHT};
    Transform2D canvas_transform_;
    const WorldView* view_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::shared_ptr<Texture> cursor_image_;
    Vector2 cursor_hot_spot_;
    Vector2 warp_position_;
    uint64_t frames_ = 0;
    bool cursor_visible_ = true;
    bool fullscreen_ = false;
};

}  // namespace engine
