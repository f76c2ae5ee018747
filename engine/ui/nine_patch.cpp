/*
 * Cuts a picture into a three by three grid and records its cells as textured rectangles. The two
 * axes are split separately into pieces that pair a screen span with a picture span, and draw()
 * then crosses column pieces with row pieces. Tiling therefore multiplies: 4 columns by 3 rows in
 * the middle give 12 rectangles.
 */
#include "engine/ui/nine_patch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Piece {
    double d0, d1;  // on the screen
    double s0, s1;  // in the picture
};

// Fills [d0, d1) with the picture's [s0, s1) as the mode says.
void fill_axis(std::vector<Piece>& out, double d0, double d1, double s0, double s1,
               AxisStretch mode) {
    const double length = d1 - d0, source = s1 - s0;
    // An empty span adds no piece, so a zero margin simply drops its row or column, and the
    // division by `source` below can't be by zero.
    if (length <= 0 || source <= 0) return;
    if (mode == AxisStretch::STRETCH) {
        out.push_back({d0, d1, s0, s1});
        return;
    }
    constexpr int MAX_TILES = 256;
    if (mode == AxisStretch::TILE_FIT) {
        // A length of 100 over a source of 30 rounds 3.33 to 3 tiles of 33.3; the lower bound of 1
        // covers lengths under half a tile.
        int n = std::clamp(static_cast<int>(std::lround(length / source)), 1, MAX_TILES);
        double step = length / n;
        for (int i = 0; i < n; ++i) out.push_back({d0 + i * step, d0 + (i + 1) * step, s0, s1});
        return;
    }
    int n = 0;
    // The small tolerance keeps rounding error in the running sum from adding a sliver of a tile.
    for (double at = d0; at < d1 - 1e-9 && n < MAX_TILES; at += source, ++n) {
        double end = std::min(at + source, d1);
        // The last tile is cut in the picture too, not squeezed: a length of 70 over a source of
        // 30 ends with 10 pixels showing the source's first 10.
        out.push_back({at, end, s0, s0 + (end - at)});
    }
}

// The three pieces of an axis (start margin, middle, end margin).
void split_axis(std::vector<Piece> (&parts)[3], double d0, double dl, double s0, double sl,
                double m0, double m1, AxisStretch mode) {
    // Margins of 20 and 20 on a length of 30 give k = 0.75: corners of 15 each and an empty
    // middle. The picture spans keep their full margins.
    double k = m0 + m1 > dl && m0 + m1 > 0 ? dl / (m0 + m1) : 1.0;  // corners shrink to fit
    double dm0 = m0 * k, dm1 = m1 * k;
    fill_axis(parts[0], d0, d0 + dm0, s0, s0 + m0, AxisStretch::STRETCH);
    fill_axis(parts[1], d0 + dm0, d0 + dl - dm1, s0 + m0, s0 + sl - m1, mode);
    fill_axis(parts[2], d0 + dl - dm1, d0 + dl, s0 + sl - m1, s0 + sl, AxisStretch::STRETCH);
}

}  // namespace

void NinePatch::draw(DrawList& draw, const Rect2& rect, const Color& modulate) const {
    if (!texture || rect.size.x <= 0 || rect.size.y <= 0) return;
    Rect2 src = region.size.x > 0 && region.size.y > 0 ? region : Rect2({}, texture->size());
    std::vector<Piece> cols[3], rows[3];
    split_axis(cols, rect.position.x, rect.size.x, src.position.x, src.size.x, margins[0],
               margins[2], h_stretch);
    split_axis(rows, rect.position.y, rect.size.y, src.position.y, src.size.y, margins[1],
               margins[3], v_stretch);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1 && !draw_center) continue;
            for (const Piece& y : rows[r]) {
                for (const Piece& x : cols[c]) {
                    draw.texture_region(texture, Rect2(x.d0, y.d0, x.d1 - x.d0, y.d1 - y.d0),
                                        Rect2(x.s0, y.s0, x.s1 - x.s0, y.s1 - y.s0), modulate);
                }
            }
        }
    }
}

}  // namespace engine
