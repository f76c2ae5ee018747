#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class CanvasRenderer;
class UploadedTextures;

// The window's frame kept in a picture of the window's pixels, so that a frame that changes a
// small part of the screen redraws only that part into it and copies it whole to the window:
// where the driver draws in software, filling every pixel under every item costs far more than
// one copy. Inside the redrawn part the pixels come out as drawing the whole frame gives them.
// The display owns it, beside the window's renderer, and destroys it first.
class RetainedFrame {
public:
    explicit RetainedFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RetainedFrame();
    RetainedFrame(const RetainedFrame&) = delete;
    RetainedFrame& operator=(const RetainedFrame&) = delete;

    // Draws the renderer's prepared frame over `background` into the picture (only inside
    // `area`, logical units, when the picture holds the frame before; whole otherwise) and
    // copies the picture to the window. False, with nothing drawn, where the window cannot be
    // drawn so: no picture can be drawn into, or the logical screen does not cover the
    // window's pixels one to one.
    bool draw(CanvasRenderer& renderer, UploadedTextures& uploads, const Color& background,
              const std::optional<Rect2>& area);
    // The picture no longer holds the window's frame (the window was drawn another way).
    void lose() { holds_frame_ = false; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool holds_frame_ = false;
};

}  // namespace engine
