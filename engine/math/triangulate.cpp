/*
 * Cuts a polygon into triangles by clipping ears. The corners go into a ring of positive signed
 * area, and each pass cuts off one corner whose triangle holds no other ring corner, until three
 * are left or no ear is found. A full run over n corners gives n - 2 triangles.
 */
#include "engine/math/triangulate.h"

#include <cmath>

namespace engine {
namespace {

double signed_area(std::span<const Vector2> p) {
    double a = 0.0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].cross(p[i]);
    return a * 0.5;
}

// A point on an edge counts as inside, since a zero product has neither sign; an ear is therefore
// not cut while another corner touches it.
bool inside_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    double d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool has_neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(has_neg && has_pos);
}

}  // namespace

bool triangulate_polygon(std::span<const Vector2> points, std::vector<int>& indices,
                         std::vector<int>& ring) {
    const size_t n = points.size();
    if (n < 3) return false;
    const size_t start = indices.size();
    ring.resize(n);
    const bool ccw = signed_area(points) > 0;  // in y-down screen terms: clockwise on screen
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(ccw ? i : n - 1 - i);

    size_t guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
                ic = ring[(i + 1) % ring.size()];
            Vector2 a = points[ia], b = points[ib], c = points[ic];
            if ((b - a).cross(c - b) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (inside_triangle(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            indices.insert(indices.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // The triangles already cut stay in indices, but the rest of the ring adds none.
        if (!clipped) break;
    }
    if (ring.size() == 3) indices.insert(indices.end(), {ring[0], ring[1], ring[2]});
    // Compared with the starting size because indices may already hold other polygons' triangles.
    return indices.size() > start;
}

}  // namespace engine
