/*
 * Draws a frame into a texture the size of the window, then copies that texture to the window. The
 * renderer's geometry is checked first, the texture is made again when the window's size changes,
 * and either the changed area or the whole frame is drawn into it. The flag holds_frame_ ties the
 * calls together: it allows a partial redraw only after an earlier draw succeeded and nothing has
 * called lose since.
 */
#include "engine/render/retained_frame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_renderer.h"

namespace engine {
namespace {

void set_color(SDL_Renderer* r, const Color& c) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.r8()), static_cast<Uint8>(c.g8()),
                           static_cast<Uint8>(c.b8()), static_cast<Uint8>(c.a8()));
}

}  // namespace

RetainedFrame::~RetainedFrame() {
    if (picture_) SDL_DestroyTexture(picture_);
}

bool RetainedFrame::draw(CanvasRenderer& renderer, UploadedTextures& uploads,
                         const Color& background, const std::optional<Rect2>& area) {
    int width = 0, height = 0, logical_w = 0, logical_h = 0;
    float sx = 1, sy = 1;
    SDL_Rect view{};
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_RenderGetLogicalSize(renderer_, &logical_w, &logical_h);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &view);
    // SDL reports a logical size of 0 when none is set; the output size then stands in.
    if (logical_w == 0) {
        logical_w = width;
        logical_h = height;
    }
    // A copy that does not land one to one on the window's pixels would blur them.
    const auto off = [](int logical, float scale, int pixels) {
        return std::fabs(static_cast<double>(logical) * scale - static_cast<double>(pixels));
    };
    // A viewport off the origin means bars around the picture. A logical width of 640 at scale 2
    // passes on 1280 pixels, but on 1290 it is 10 off and is refused.
    if (view.x != 0 || view.y != 0 || off(logical_w, sx, width) > 0.01 ||
        off(logical_h, sy, height) > 0.01)
        return false;
    if (!picture_ || width != width_ || height != height_) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
        width_ = width;
        height_ = height;
        // A new texture's contents are undefined, so the next draw must fill it whole.
        holds_frame_ = false;
        if (!picture_) return false;
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    }
    // Switching to a texture resets SDL's scale and viewport for that target, which is why the
    // scale read above is set again by hand.
    if (SDL_SetRenderTarget(renderer_, picture_) != 0) return false;
    // Drawn in logical units as the window is, so every item lands on the same pixels.
    SDL_RenderSetScale(renderer_, sx, sy);
    // Without blending, the background replaces the old pixels outright; a translucent one would
    // otherwise let the previous frame show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    set_color(renderer_, background);
    if (holds_frame_ && area) {
        // One window pixel in logical units, by the coarser axis: scales of 2 and 4 give 0.5.
        const double pixel = 1.0 / std::min(sx, sy);
        const Rect2 whole = renderer.whole_area(area->grow(2 * pixel), 2 * pixel);
        const SDL_Rect clip{static_cast<int>(whole.position.x), static_cast<int>(whole.position.y),
                            static_cast<int>(whole.size.x), static_cast<int>(whole.size.y)};
        SDL_RenderSetClipRect(renderer_, &clip);
        // Wider than the area, so the clip alone decides which pixels are cleared.
        const Rect2 cover = whole.grow(2 * pixel);
        const SDL_FRect fill{static_cast<float>(cover.position.x),
                             static_cast<float>(cover.position.y), static_cast<float>(cover.size.x),
                             static_cast<float>(cover.size.y)};
        SDL_RenderFillRectF(renderer_, &fill);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // The renderer gets the same rectangle that was cleared, since items missing from it would
        // leave bare background.
        renderer.draw(renderer_, uploads, &whole);
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        renderer.draw(renderer_, uploads);
    }
    // Going back to the window restores its own scale and viewport, so the copy with null
    // rectangles fills it entirely.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    holds_frame_ = true;
    return true;
}

}  // namespace engine
