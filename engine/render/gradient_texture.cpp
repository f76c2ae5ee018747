/*
 * Blends two colours linearly across an RGBA surface and hands the result to set_surface, which
 * raises the texture's version so that renderers upload the new pixels. Making a gradient and
 * recolouring it both end in paint, which reads the colours and direction from the members, so
 * these must be set before it runs.
 */
#include "engine/render/gradient_texture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::shared_ptr<GradientTexture> GradientTexture::make(const Color& from, const Color& to,
                                                       int width, int height, bool vertical) {
    std::shared_ptr<GradientTexture> t(new GradientTexture());
    t->from_ = from;
    t->to_ = to;
    t->vertical_ = vertical;
    t->paint(std::max(width, 1), std::max(height, 1));
    return t;
}

void GradientTexture::set_colors(const Color& from, const Color& to) {
    from_ = from;
    to_ = to;
    paint(width(), height());
}

void GradientTexture::paint(int w, int h) {
    SDL_Surface* s = new_rgba_surface(w, h);
    if (!s) return;
    const int steps = vertical_ ? h : w;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            int i = vertical_ ? y : x;
            // Dividing by steps - 1 makes the last row or column reach to_ exactly: with 64 rows,
            // row 0 gives 0 and row 63 gives 1. A single step would divide by zero, so it takes
            // from_.
            Color c = from_.lerp(to_, steps > 1 ? static_cast<double>(i) / (steps - 1) : 0.0);
            uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
            p[0] = static_cast<uint8_t>(c.r8());
            p[1] = static_cast<uint8_t>(c.g8());
            p[2] = static_cast<uint8_t>(c.b8());
            p[3] = static_cast<uint8_t>(c.a8());
        }
    }
    set_surface(s);
}

}  // namespace engine
