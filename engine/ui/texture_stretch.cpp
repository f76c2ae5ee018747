/*
 * Turns a stretch mode into a destination rectangle and a source region of the picture, then
 * records one textured quad, or one per tile.
 */
#include "engine/ui/texture_stretch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

void draw_stretched(DrawList& draw, const std::shared_ptr<Texture>& texture, const Rect2& rect,
                    StretchMode mode, const Color& modulate, bool flip_h, bool flip_v) {
    // The code below divides by the picture's size and steps the tile loops by it, so a zero size
    // must not get through.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const Vector2 own = texture->size();
    Rect2 dest = rect;
    Rect2 region({}, own);
    switch (mode) {
        case StretchMode::SCALE: break;
        case StretchMode::TILE: {
            constexpr int MAX_TILES = 4096;
            int n = 0;
            // The small tolerance keeps rounding from adding a sliver of a tile at the far edge. A
            // 40 wide picture over 100 gives tiles at 0, 40 and 80, the last cut to 20.
            for (double y = rect.position.y; y < rect.end().y - 1e-9; y += own.y) {
                for (double x = rect.position.x; x < rect.end().x - 1e-9 && n < MAX_TILES;
                     x += own.x, ++n) {
                    Vector2 size{std::min(own.x, rect.end().x - x),
                                 std::min(own.y, rect.end().y - y)};
                    draw.texture_region(texture, Rect2({x, y}, size), Rect2({}, size), modulate);
                }
            }
            return;
        }
        case StretchMode::KEEP: dest.size = own; break;
        case StretchMode::KEEP_CENTERED:
            dest = Rect2(rect.position + (rect.size - own) * 0.5, own);
            break;
        case StretchMode::KEEP_ASPECT:
        case StretchMode::KEEP_ASPECT_CENTERED: {
            // The smaller ratio fits both sides: 200x100 in 100x100 gives 0.5, so 100x50, moved
            // down 25 when centred.
            double k = std::min(rect.size.x / own.x, rect.size.y / own.y);
            dest.size = own * k;
            if (mode == StretchMode::KEEP_ASPECT_CENTERED)
                dest.position += (rect.size - dest.size) * 0.5;
            break;
        }
        case StretchMode::KEEP_ASPECT_COVERED: {
            // The larger ratio leaves no gap: 200x100 over 100x100 gives 1, and the region is the
            // middle 100x100, starting at x 50.
            double k = std::max(rect.size.x / own.x, rect.size.y / own.y);
            Vector2 seen = rect.size / k;  // the part of the picture that shows
            region = Rect2((own - seen) * 0.5, seen);
            break;
        }
    }
    if (flip_h) {
        dest.position.x += dest.size.x;
        dest.size.x = -dest.size.x;
    }
    if (flip_v) {
        dest.position.y += dest.size.y;
        dest.size.y = -dest.size.y;
    }
    draw.texture_region(texture, dest, region, modulate);
}

}  // namespace engine
