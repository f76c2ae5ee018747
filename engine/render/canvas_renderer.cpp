#include "engine/render/canvas_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/node.h"
#include "engine/math/bounds.h"
#include "engine/math/triangulate.h"
#include "engine/render/canvas_item.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/textures.h"
#include "engine/render/uploaded_textures.h"

namespace engine {
namespace {

SDL_Color to_sdl(const Color& c) {
    return {static_cast<Uint8>(c.r8()), static_cast<Uint8>(c.g8()), static_cast<Uint8>(c.b8()),
            static_cast<Uint8>(c.a8())};
}

SDL_FPoint to_sdl(Vector2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

double axis_scale(const Transform2D& t) { return std::max(t.x.length(), t.y.length()); }

// Cuts a convex polygon to the side of a line where `side(point) >= 0` (side is affine).
template <class F>
void clip_polygon(std::vector<Vector2>& poly, F side) {
    std::vector<Vector2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        double da = side(a), db = side(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    poly.swap(out);
}

// The whole units a rectangle reaches: what a clip is given to SDL as.
Rect2 whole_units(const Rect2& r) {
    const Vector2 a{std::floor(r.position.x), std::floor(r.position.y)};
    const Vector2 b{std::ceil(r.end().x), std::ceil(r.end().y)};
    return {a, b - a};
}

// The same rectangle with a size that is not negative (a negative one mirrors).
Rect2 upright(const Rect2& r) {
    const Vector2 a{std::min(r.position.x, r.end().x), std::min(r.position.y, r.end().y)};
    return {a, {std::fabs(r.size.x), std::fabs(r.size.y)}};
}

}  // namespace

// Triangles gathered for one SDL texture (or none) and sent in one call.
struct CanvasRenderer::Batch {
    SDL_Renderer* target = nullptr;
    UploadedTextures* uploads = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<int> scratch;
    Rect2 clip;
    bool clipped = false;

    void use(SDL_Texture* t) {
        if (t != texture) flush();
        texture = t;
    }
    void flush() {
        if (!indices.empty() && target) {
            SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        }
        vertices.clear();
        indices.clear();
    }
    int vertex(Vector2 p, SDL_Color c, Vector2 uv = {}) {
        vertices.push_back({to_sdl(p), c, to_sdl(uv)});
        return static_cast<int>(vertices.size()) - 1;
    }
    // Corners in order around the quad. SDL's software renderer draws an upright textured quad
    // as a plain copy and then gets a mirrored one wrong unless its corners come top-left,
    // top-right, bottom-right, bottom-left; so they are sent in that order.
    void quad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]) {
        int first = 0;
        for (int i = 1; i < 4; ++i)
            if (p[i].x + p[i].y < p[first].x + p[first].y) first = i;
        int step = p[(first + 1) % 4].x >= p[(first + 3) % 4].x ? 1 : 3;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            int i = (first + k * step) % 4;
            v[k] = vertex(p[i], c, uv[i]);
        }
        indices.insert(indices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    void solid_quad(const Transform2D& t, Vector2 a, Vector2 b, Vector2 c, Vector2 d,
                    SDL_Color color) {
        use(nullptr);
        quad({t.xform(a), t.xform(b), t.xform(c), t.xform(d)}, color, {{}, {}, {}, {}});
    }
    void segment(const Transform2D& t, Vector2 from, Vector2 to, double width, SDL_Color color) {
        Vector2 dir = (to - from).normalized();
        if (dir == Vector2{}) return;
        Vector2 n = Vector2{-dir.y, dir.x} * (std::max(width, 1.0) * 0.5);
        solid_quad(t, from + n, to + n, to - n, from - n, color);
    }
};

CanvasRenderer::CanvasRenderer(Textures& textures)
    : textures_(textures), batch_(std::make_unique<Batch>()) {}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::walk(Node* node, int layer, const Transform2D& base, const Color& modulate,
                          int z, bool chain, const Rect2* clip) {
    if (!node->is_switched_on()) return;
    if (auto* canvas_layer = node->as_tagged<CanvasLayer>(NODE_TAG_CANVAS_LAYER)) {
        if (!canvas_layer->is_visible()) return;
        layer = canvas_layer->get_layer();
        Transform2D layer_base = canvas_layer->get_transform();
        for (size_t i = 0; i < node->get_child_count(); ++i)
            walk(node->get_child(i), layer, layer_base, colors::WHITE, 0, false, nullptr);
        return;
    }
    auto* item = node->as_tagged<CanvasItem>(NODE_TAG_CANVAS_ITEM);
    if (!item) {
        for (size_t i = 0; i < node->get_child_count(); ++i)
            walk(node->get_child(i), layer, base, colors::WHITE, 0, false, nullptr);
        return;
    }
    if (!item->is_visible()) return;
    Color mod = (chain ? modulate : colors::WHITE) * item->get_modulate();
    int own_z = item->is_z_relative() ? (chain ? z : 0) + item->get_z_index() : item->get_z_index();
    own_z = std::clamp(own_z, CanvasItem::Z_MIN, CanvasItem::Z_MAX);
    const Transform2D screen = base * item->get_global_transform();
    Rect2 local, own_clip;
    if (item->get_clip_rect(local)) {
        own_clip = transformed_bounds(screen, local);
        if (clip) own_clip = own_clip.intersection(*clip);
        clip = &own_clip;
    }
    Item entry{item, layer, own_z, screen, mod * item->get_self_modulate(), {}, false};
    if (clip) {
        entry.clip = *clip;
        entry.clipped = true;
    }
    items_.push_back(entry);
    for (size_t i = 0; i < node->get_child_count(); ++i)
        walk(node->get_child(i), layer, base, mod, own_z, true, clip);
}

const std::vector<CanvasRenderer::Item>& CanvasRenderer::collect(
    Node* root, const Transform2D& world_to_screen) {
    items_.clear();
    if (root) walk(root, 0, world_to_screen, colors::WHITE, 0, false, nullptr);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
    });
    return items_;
}

const std::vector<CanvasRenderer::Item>& CanvasRenderer::prepare(
    Node* root, const Transform2D& world_to_screen) {
    collect(root, world_to_screen);
    // Every recording is made before anything is uploaded: a text drawn for the first time adds
    // its letters to the shared glyph pages, and a page must not change under a batch that
    // already holds its uploaded copy.
    for (const Item& item : items_) item.item->draw_list();
    return items_;
}

void CanvasRenderer::render(Node* root, const Transform2D& world_to_screen, SDL_Renderer* target,
                            UploadedTextures& uploads) {
    prepare(root, world_to_screen);
    draw(target, uploads);
}

void CanvasRenderer::draw(SDL_Renderer* target, UploadedTextures& uploads, const Rect2* within) {
    Batch& batch = *batch_;
    batch.target = target;
    batch.uploads = &uploads;
    batch.texture = nullptr;
    batch.clipped = false;
    for (const Item& item : items_) {
        if (item.clipped && (item.clip.size.x <= 0 || item.clip.size.y <= 0)) continue;
        std::optional<Rect2> clip;
        if (item.clipped) clip = whole_units(item.clip);
        if (within) {
            // A clip is whole inside the area or away from it (whole_area).
            if (clip && !clip->intersects(*within)) continue;
            if (!clip) clip = *within;
        }
        set_clip(clip, batch);
        draw_item(item, batch);
    }
    batch.flush();
    if (batch.clipped) SDL_RenderSetClipRect(target, nullptr);
}

void CanvasRenderer::set_clip(const std::optional<Rect2>& clip, Batch& batch) {
    if (clip.has_value() == batch.clipped && (!clip || *clip == batch.clip)) return;
    batch.flush();
    batch.clipped = clip.has_value();
    if (!clip) {
        SDL_RenderSetClipRect(batch.target, nullptr);
        return;
    }
    batch.clip = *clip;
    const SDL_Rect r{static_cast<int>(clip->position.x), static_cast<int>(clip->position.y),
                     static_cast<int>(clip->size.x), static_cast<int>(clip->size.y)};
    SDL_RenderSetClipRect(batch.target, &r);
}

Rect2 CanvasRenderer::screen_bounds(const Item& it) {
    const DrawList& list = it.item->draw_list();
    const auto& points = list.points();
    const Material* material = it.item->get_material().get();
    const bool outlined = material && material->get_color("outline_color").has_value();
    std::optional<Rect2> all;
    auto add = [&](const Transform2D& t, const Rect2& local) {
        const Rect2 r = transformed_bounds(t, local);
        all = all ? all->merge(r) : r;
    };
    auto points_box = [&](const DrawCommand& cmd) {
        Vector2 lo = points[cmd.first_point], hi = lo;
        for (uint32_t i = 1; i < cmd.point_count; ++i) {
            const Vector2 p = points[cmd.first_point + i];
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect2(lo, hi - lo);
    };
    for (const DrawCommand& cmd : list.commands()) {
        const Transform2D t = it.screen * cmd.transform;
        switch (cmd.type) {
            case DrawCommand::Type::RECT: add(t, cmd.rect); break;
            case DrawCommand::Type::LINE:
            case DrawCommand::Type::POLYLINE:
                if (cmd.point_count > 0) add(t, points_box(cmd).grow(std::max(cmd.width, 1.0) / 2));
                break;
            case DrawCommand::Type::POLYGON:
                if (cmd.point_count > 0) add(t, points_box(cmd));
                break;
            case DrawCommand::Type::CIRCLE: add(t, Rect2(cmd.center, {}).grow(cmd.radius)); break;
            case DrawCommand::Type::TEXTURE: {
                if (!cmd.texture || cmd.source.size.x == 0 || cmd.source.size.y == 0) break;
                double ring = 0;
                if (outlined) {
                    // The outline's ring reaches its width, in the picture's pixels, past it.
                    const double k = std::max(std::fabs(cmd.rect.size.x / cmd.source.size.x),
                                              std::fabs(cmd.rect.size.y / cmd.source.size.y));
                    ring =
                        static_cast<double>(std::lround(material->get_number("outline_width", 4))) *
                        k;
                }
                add(t, upright(cmd.rect).grow(ring));
                break;
            }
        }
    }
    if (!all) return {};
    return it.clipped ? all->intersection(it.clip) : *all;
}

Rect2 CanvasRenderer::whole_area(const Rect2& area, double margin) const {
    Rect2 whole = whole_units(area);
    for (bool grown = true; grown;) {
        grown = false;
        for (const Item& item : items_) {
            if (!item.clipped || item.clip.size.x <= 0 || item.clip.size.y <= 0) continue;
            // Taken in with room to spare: an edge shared with the area could round to
            // another pixel than the area's own.
            const Rect2 clip = whole_units(item.clip);
            const Rect2 room = whole_units(clip.grow(margin));
            if (whole.encloses(room) || !whole.grow(margin).intersects(clip)) continue;
            whole = whole.merge(room);
            grown = true;
        }
    }
    return whole;
}

void CanvasRenderer::draw_item(const Item& it, Batch& batch) {
    const DrawList& list = it.item->draw_list();
    const auto& points = list.points();
    const auto& point_colors = list.colors();
    const Material* material = it.item->get_material().get();

    auto textured = [&](const std::shared_ptr<Texture>& tex, int detail, const Transform2D& t,
                        const Rect2& rect, const Rect2& src, const Color& color) {
        if (!tex || color.a <= 0.0) return;
        SDL_Texture* gpu = batch.uploads->get(tex, detail);
        if (!gpu) return;
        batch.use(gpu);
        Vector2 ts = tex->size();
        Vector2 uv0{src.position.x / ts.x, src.position.y / ts.y};
        Vector2 uv1{src.end().x / ts.x, src.end().y / ts.y};
        Vector2 p0 = rect.position, p1 = rect.end();
        batch.quad({t.xform(p0), t.xform({p1.x, p0.y}), t.xform(p1), t.xform({p0.x, p1.y})},
                   to_sdl(color), {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}});
    };

    // A bright band slanted across the picture, masked by its opaque shape: `offset` 0 puts
    // its middle at the picture's middle, -0.7 and 0.7 just off either side.
    auto shine = [&](const std::shared_ptr<Texture>& mask, const Transform2D& t, const Rect2& rect,
                     const Rect2& src, double offset, double alpha) {
        constexpr double HALF_WIDTH = 0.12, SLANT = 0.5, PEAK = 0.7;
        if (!mask || alpha <= 0.0) return;
        SDL_Texture* gpu = batch.uploads->get(mask, 0);
        if (!gpu) return;
        auto along = [](Vector2 p) { return (p.x + SLANT * p.y) / (1 + SLANT); };
        const double middle = 0.5 + offset;
        Vector2 ts = mask->size();
        batch.use(gpu);
        for (double edge : {-HALF_WIDTH, HALF_WIDTH}) {
            // The unit square cut to the slab between the band's middle and one edge.
            std::vector<Vector2> poly{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            double lo = std::min(middle, middle + edge), hi = std::max(middle, middle + edge);
            clip_polygon(poly, [&](Vector2 p) { return along(p) - lo; });
            clip_polygon(poly, [&](Vector2 p) { return hi - along(p); });
            if (poly.size() < 3) continue;
            int first = static_cast<int>(batch.vertices.size());
            for (Vector2 p : poly) {
                const double near = 1 - std::fabs(along(p) - middle) / HALF_WIDTH;
                const double a = PEAK * alpha * std::clamp(near, 0.0, 1.0);
                Vector2 at = rect.position + Vector2{p.x * rect.size.x, p.y * rect.size.y};
                Vector2 uv{(src.position.x + p.x * src.size.x) / ts.x,
                           (src.position.y + p.y * src.size.y) / ts.y};
                batch.vertex(t.xform(at), to_sdl(Color(1, 1, 1, a)), uv);
            }
            for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i)
                batch.indices.insert(batch.indices.end(), {first, first + i, first + i + 1});
        }
    };

    for (const DrawCommand& cmd : list.commands()) {
        const Transform2D t = it.screen * cmd.transform;
        const Color color = cmd.color * it.color;
        const SDL_Color c = to_sdl(color);
        switch (cmd.type) {
            case DrawCommand::Type::RECT: {
                const Rect2& r = cmd.rect;
                Vector2 a = r.position, b = r.end();
                if (cmd.filled) {
                    batch.solid_quad(t, a, {b.x, a.y}, b, {a.x, b.y}, c);
                } else {
                    double w =
                        std::min({cmd.width, std::fabs(r.size.x) / 2, std::fabs(r.size.y) / 2});
                    batch.solid_quad(t, a, {b.x, a.y}, {b.x, a.y + w}, {a.x, a.y + w}, c);
                    batch.solid_quad(t, {a.x, b.y - w}, {b.x, b.y - w}, b, {a.x, b.y}, c);
                    batch.solid_quad(t, {a.x, a.y + w}, {a.x + w, a.y + w}, {a.x + w, b.y - w},
                                     {a.x, b.y - w}, c);
                    batch.solid_quad(t, {b.x - w, a.y + w}, {b.x, a.y + w}, {b.x, b.y - w},
                                     {b.x - w, b.y - w}, c);
                }
                break;
            }
            case DrawCommand::Type::LINE:
            case DrawCommand::Type::POLYLINE:
                for (uint32_t i = 1; i < cmd.point_count; ++i) {
                    batch.segment(t, points[cmd.first_point + i - 1], points[cmd.first_point + i],
                                  cmd.width, c);
                }
                break;
            case DrawCommand::Type::POLYGON: {
                std::span<const Vector2> poly(points.data() + cmd.first_point, cmd.point_count);
                batch.scratch.clear();
                if (!triangulate_polygon(poly, batch.scratch)) break;
                batch.use(nullptr);
                int first = static_cast<int>(batch.vertices.size());
                for (uint32_t i = 0; i < cmd.point_count; ++i) {
                    Color pc =
                        cmd.per_point_colors ? point_colors[cmd.first_color + i] * it.color : color;
                    batch.vertex(t.xform(poly[i]), to_sdl(pc));
                }
                for (int idx : batch.scratch) batch.indices.push_back(first + idx);
                break;
            }
            case DrawCommand::Type::CIRCLE: {
                double screen_radius = cmd.radius * axis_scale(t);
                int segments = std::clamp(static_cast<int>(std::ceil(screen_radius / 2)), 12, 64);
                batch.use(nullptr);
                int center = batch.vertex(t.xform(cmd.center), c);
                for (int i = 0; i < segments; ++i) {
                    double a = 2 * std::numbers::pi * i / segments;
                    batch.vertex(t.xform(cmd.center + Vector2::from_angle(a) * cmd.radius), c);
                }
                for (int i = 0; i < segments; ++i) {
                    batch.indices.insert(batch.indices.end(),
                                         {center, center + 1 + i, center + 1 + (i + 1) % segments});
                }
                break;
            }
            case DrawCommand::Type::TEXTURE: {
                const auto& tex = cmd.texture;
                if (!tex || cmd.source.size.x == 0 || cmd.source.size.y == 0) break;
                if (material) {
                    if (auto outline = material->get_color("outline_color")) {
                        int w =
                            static_cast<int>(std::lround(material->get_number("outline_width", 4)));
                        if (auto ring = textures_.outline_of(tex, w)) {
                            Vector2 k{cmd.rect.size.x / cmd.source.size.x,
                                      cmd.rect.size.y / cmd.source.size.y};
                            Rect2 dest(cmd.rect.position - Vector2{w * k.x, w * k.y},
                                       cmd.rect.size + Vector2{2 * w * k.x, 2 * w * k.y});
                            Rect2 src(cmd.source.position,
                                      cmd.source.size + Vector2{2.0 * w, 2.0 * w});
                            textured(ring, 0, t, dest, src, *outline * Color(1, 1, 1, color.a));
                        }
                    }
                }
                double scale =
                    std::max(t.x.length() * std::fabs(cmd.rect.size.x / cmd.source.size.x),
                             t.y.length() * std::fabs(cmd.rect.size.y / cmd.source.size.y));
                if (material && material->get_number("grayscale") > 0.0) {
                    textured(textures_.gray_of(tex), 0, t, cmd.rect, cmd.source, color);
                } else {
                    textured(tex, tex->detail_for_scale(scale), t, cmd.rect, cmd.source, color);
                }
                double flash = material ? material->get_number("flash_modifier") : 0.0;
                if (flash > 0.0) {
                    textured(textures_.flash_of(tex), 0, t, cmd.rect, cmd.source,
                             Color(1, 1, 1, std::min(flash, 1.0) * color.a));
                }
                if (material && material->has_param("effect_offset")) {
                    shine(textures_.flash_of(tex), t, cmd.rect, cmd.source,
                          material->get_number("effect_offset"), color.a);
                }
                break;
            }
        }
    }
}

}  // namespace engine
