/*
 * Turns a node tree into batched SDL geometry in three passes. prepare walks the tree, working out
 * transform, colour, z and clip on the way down, and puts the resulting items in drawing order;
 * build converts their recordings into vertices and indices, opening a new run when the texture or
 * clip changes; submit sends the runs to SDL. build reads the items left by the last prepare, and
 * submit the batch left by the last build, so the order of calls matters. screen_bounds and
 * whole_area measure prepared items without drawing them.
 */
#include "engine/render/canvas_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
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

// The longer of the two transformed axes, so that a circle stretched one way gets enough segments
// for its wide side.
double axis_scale(const Transform2D& t) { return std::max(t.x.length(), t.y.length()); }

// A convex polygon of few corners, kept in place: a unit square cut by two lines has six at most.
struct SmallPolygon {
    std::array<Vector2, 8> points;
    size_t size = 0;
};

// Cuts a convex polygon to the side of a line where `side(point) >= 0` (side is affine).
template <class F>
void clip_polygon(SmallPolygon& poly, F side) {
    // Built apart from the input, because the last edge wraps round and reads corner 0 again. A
    // cut adds at most one corner to a convex shape, and nothing here checks the array's capacity.
    SmallPolygon out;
    for (size_t i = 0; i < poly.size; ++i) {
        Vector2 a = poly.points[i], b = poly.points[(i + 1) % poly.size];
        double da = side(a), db = side(b);
        if (da >= 0) out.points[out.size++] = a;
        // The edge crosses the line where the affine `side` reaches zero: with da 0.3 and db -0.1
        // that is 0.75 of the way from a to b. The signs differ here, so the divisor is not zero.
        if ((da >= 0) != (db >= 0)) out.points[out.size++] = a + (b - a) * (da / (da - db));
    }
    poly = out;
}

// The whole units a rectangle reaches: what a clip is given to SDL as.
Rect2 whole_units(const Rect2& r) {
    // Rounds outwards on both ends: a span from 10.2 to 20.5 becomes 10 to 21, so the size can
    // grow by more than the size alone would suggest.
    const Vector2 a{std::floor(r.position.x), std::floor(r.position.y)};
    const Vector2 b{std::ceil(r.end().x), std::ceil(r.end().y)};
    return {a, b - a};
}

// The same rectangle with a size that is not negative (a negative one mirrors).
Rect2 upright(const Rect2& r) {
    // A rectangle at x 100 with width -40 becomes one at x 60 with width 40.
    const Vector2 a{std::min(r.position.x, r.end().x), std::min(r.position.y, r.end().y)};
    return {a, {std::fabs(r.size.x), std::fabs(r.size.y)}};
}

}  // namespace

// The frame's triangles, in runs that each go to SDL in one call: one texture (or none) and one
// clip. Kept between frames so that its buffers are not made again.
struct CanvasRenderer::Batch {
    // Runs lie one after another in the shared buffers. A run stores no vertex count: submit takes
    // it from where the next run starts.
    struct Run {
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{};
        bool clipped = false;
        uint32_t first_vertex = 0;
        uint32_t first_index = 0;
        uint32_t index_count = 0;
    };

    UploadedTextures* uploads = nullptr;
    Rect2 view;  // what lies wholly outside is not drawn
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // from their run's first vertex
    std::vector<Run> runs;
    std::vector<int> scratch, ring;  // for splitting polygons
    // The clip last asked for, kept so that set_clip can tell whether it changes; it means
    // something only while `clipped` is true.
    Rect2 clip;
    bool clipped = false;

    void start(UploadedTextures& to, const Rect2& seen) {
        uploads = &to;
        view = seen;
        vertices.clear();
        indices.clear();
        // One empty run is there from the start, because run() and next_run() read the last
        // element without checking.
        runs.assign(1, Run{});
        clipped = false;
    }
    Run& run() { return runs.back(); }
    // A new run when what the last one was drawn with changes; an empty one is taken over.
    Run& next_run() {
        if (run().index_count > 0) {
            // The copy carries the texture and the clip over, so use and clip_to each change their
            // own part and keep the other. Adding a run may move the vector, so a reference to an
            // earlier run must not be held across this.
            runs.push_back(run());
            run().first_vertex = static_cast<uint32_t>(vertices.size());
            run().first_index = static_cast<uint32_t>(indices.size());
            run().index_count = 0;
        }
        return run();
    }
    void use(SDL_Texture* t) {
        if (t != run().texture) next_run().texture = t;
    }
    void clip_to(const SDL_Rect* r) {
        Run& next = next_run();
        next.clipped = r != nullptr;
        if (r) next.clip = *r;
    }
    // The next vertex's number in its run.
    int next_vertex() const { return static_cast<int>(vertices.size() - runs.back().first_vertex); }
    // The returned number counts from the current run's start. A shape must therefore choose its
    // texture before adding its first vertex; a new run opened midway would leave its indices
    // pointing at the wrong vertices.
    int vertex(Vector2 p, SDL_Color c, Vector2 uv = {}) {
        vertices.push_back({to_sdl(p), c, to_sdl(uv)});
        return next_vertex() - 1;
    }
    void index(int i) {
        indices.push_back(i);
        ++run().index_count;
    }
    void triangle(int a, int b, int c) {
        indices.insert(indices.end(), {a, b, c});
        run().index_count += 3;
    }
    // Whether points reach into the view at all.
    bool seen(const Vector2 (&p)[4]) const {
        // Compares the box around the points, so a turned quad may pass while lying just outside
        // the view, but one that reaches in is not lost.
        Vector2 lo = p[0], hi = p[0];
        for (const Vector2& q : p) {
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        return hi.x >= view.position.x && lo.x <= view.end().x && hi.y >= view.position.y &&
               lo.y <= view.end().y;
    }
    // Corners in order around the quad. SDL's software renderer draws an upright textured quad
    // as a plain copy and then gets a mirrored one wrong unless its corners come top-left,
    // top-right, bottom-right, bottom-left; so they are sent in that order.
    void quad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]) {
        // The corner with the smallest x + y is taken as top-left, then the walk goes towards the
        // neighbour further right: step 1 forwards, or 3, which is one back modulo 4. A mirrored
        // quad (10,0), (0,0), (0,5), (10,5) starts at corner 1 with step 3 and is sent as corners
        // 1, 0, 3, 2. Each uv stays with its corner.
        int first = 0;
        for (int i = 1; i < 4; ++i)
            if (p[i].x + p[i].y < p[first].x + p[first].y) first = i;
        int step = p[(first + 1) % 4].x >= p[(first + 3) % 4].x ? 1 : 3;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            int i = (first + k * step) % 4;
            v[k] = vertex(p[i], c, uv[i]);
        }
        triangle(v[0], v[1], v[2]);
        triangle(v[0], v[2], v[3]);
    }
    void solid_quad(const Transform2D& t, Vector2 a, Vector2 b, Vector2 c, Vector2 d,
                    SDL_Color color) {
        const Vector2 p[4] = {t.xform(a), t.xform(b), t.xform(c), t.xform(d)};
        // Tested before use, so that an unseen shape does not break the current run in two.
        if (!seen(p)) return;
        use(nullptr);
        quad(p, color, {{}, {}, {}, {}});
    }
    void segment(const Transform2D& t, Vector2 from, Vector2 to, double width, SDL_Color color) {
        Vector2 dir = (to - from).normalized();
        // Two equal points give no direction to build a width on; the pair is left out, which lets
        // a polyline repeat a point.
        if (dir == Vector2{}) return;
        // Half the width goes to each side of the line, so width 6 reaches 3 either way. Widths
        // below 1 are drawn as 1, measured in the item's units before the transform.
        Vector2 n = Vector2{-dir.y, dir.x} * (std::max(width, 1.0) * 0.5);
        solid_quad(t, from + n, to + n, to - n, from - n, color);
    }
};

CanvasRenderer::CanvasRenderer(Textures& textures)
    : textures_(textures), batch_(std::make_unique<Batch>()) {}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::walk_children(Node* node, const Chain& chain) {
    // The children lie apart on the heap and the walk reads a few lines of each: they are
    // fetched a few children ahead, so that their loads overlap instead of following each other.
    constexpr size_t AHEAD = 4, LINES = 12;
    const auto fetch = [](const Node* child) {
        for (size_t line = 0; line < LINES; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(child) + line * 64);
    };
    const size_t count = node->get_child_count();
    for (size_t i = 0; i < count && i < AHEAD; ++i) fetch(node->get_child(i));
    for (size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) fetch(node->get_child(i + AHEAD));
        walk(node->get_child(i), chain);
    }
}

void CanvasRenderer::walk(Node* node, const Chain& above) {
    // Returning here leaves out the whole subtree, as the two visibility tests below do.
    if (!node->is_switched_on()) return;
    auto* item = node->as_tagged<CanvasItem>(NODE_TAG_CANVAS_ITEM);
    if (!item) {
        // `linked` is false, so the items directly below ignore the z, colour and transform
        // fields. The clip is dropped too: it does not pass through a node that is no canvas item.
        Chain chain{above.layer, above.base, {}, colors::WHITE, 0, false, nullptr};
        if (auto* canvas_layer = node->as_tagged<CanvasLayer>(NODE_TAG_CANVAS_LAYER)) {
            if (!canvas_layer->is_visible()) return;
            chain.layer = canvas_layer->get_layer();
            // Replaces the base instead of multiplying it, which takes the camera out for
            // everything under the layer.
            chain.base = canvas_layer->get_transform();
        }
        walk_children(node, chain);
        return;
    }
    if (!item->is_visible()) return;
    // above.z is already clamped, so the sum matches what get_effective_z_index gives the item.
    const int own_z = item->is_z_relative() ? (above.linked ? above.z : 0) + item->get_z_index()
                                            : item->get_z_index();
    // Every recording is made before anything is uploaded: a text drawn for the first time adds
    // its letters to the shared glyph pages, and a page must not change under a batch that
    // already holds its uploaded copy.
    const bool draws = !item->draw_list().empty();
    // The reference holds only until the walk goes deeper, since the children add to the same
    // vector. All fields are filled in before walk_children is called.
    Item& entry = items_.emplace_back();
    entry.item = item;
    entry.layer = above.layer;
    entry.z = std::clamp(own_z, CanvasItem::Z_MIN, CanvasItem::Z_MAX);
    entry.draws = draws;
    // Comparing neighbours is enough: if no item sorts before the one just ahead of it, the whole
    // list is in order and order_items has nothing to do.
    if (items_.size() > 1) {
        const Item& before = items_[items_.size() - 2];
        if (before.layer > entry.layer || (before.layer == entry.layer && before.z > entry.z))
            in_order_ = false;
    }
    // Most items of a fight draw nothing and hold nothing (shapes, areas): nothing more to
    // work out for them.
    if (!draws && node->get_child_count() == 0) return;
    Chain chain = above;
    chain.modulate = (above.linked ? above.modulate : colors::WHITE) * item->get_modulate();
    chain.z = entry.z;
    // Worked out down the walk as the item would work it out (the parent's times its own), so
    // that no item is asked for its own and none of their kept transforms is touched.
    chain.global = above.linked ? above.global * item->get_transform() : item->get_transform();
    chain.linked = true;
    entry.screen = above.base * chain.global;
    entry.color = chain.modulate * item->get_self_modulate();
    // chain.clip points at this local, which outlives the walk below it. The entry takes a copy,
    // because it is read after this call has returned.
    Rect2 local, own_clip;
    if (item->get_clip_rect(local)) {
        own_clip = transformed_bounds(entry.screen, local);
        // Nested clips only get smaller: an item shows where its own clip and the one above it
        // overlap.
        if (above.clip) own_clip = own_clip.intersection(*above.clip);
        chain.clip = &own_clip;
    }
    if (chain.clip) {
        entry.clip = *chain.clip;
        entry.clipped = true;
    }
    walk_children(node, chain);
}

void CanvasRenderer::order_items() {
    // Beyond this many different pairs the search through the places is given up for a stable
    // sort. Both ways keep tree order among items of the same layer and z.
    constexpr size_t MANY_PLACES = 64;
    if (in_order_) return;
    // Few (layer, z) pairs in a frame: each item goes straight to its pair's place.
    places_.clear();
    place_of_.resize(items_.size());
    // Starts from the previous item's place, as neighbours in the tree often share layer and z;
    // only a change of pair searches the list.
    size_t last = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (places_.empty() || places_[last].layer != it.layer || places_[last].z != it.z) {
            last = 0;
            while (last < places_.size() &&
                   (places_[last].layer != it.layer || places_[last].z != it.z))
                ++last;
            if (last == places_.size()) {
                if (places_.size() == MANY_PLACES) {
                    // Nothing in items_ has been moved yet, so the sort can take over from the
                    // half-made counts.
                    std::stable_sort(items_.begin(), items_.end(),
                                     [](const Item& a, const Item& b) {
                                         return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
                                     });
                    return;
                }
                places_.push_back({it.layer, it.z, 0, 0});
            }
        }
        ++places_[last].count;
        place_of_[i] = static_cast<uint16_t>(last);
    }
    // A pair's first place is the number of items in all lower pairs. With 5 items at (0, 0), 2 at
    // (0, 3) and 4 at (1, 0), the pairs start at 0, 5 and 7.
    for (Place& place : places_) {
        place.first = 0;
        for (const Place& other : places_) {
            if (other.layer < place.layer || (other.layer == place.layer && other.z < place.z))
                place.first += other.count;
        }
    }
    ordered_.resize(items_.size());
    // `first` now serves as the pair's write position. Items are taken in walk order, which is
    // what keeps tree order within a pair.
    for (size_t i = 0; i < items_.size(); ++i) ordered_[places_[place_of_[i]].first++] = items_[i];
    // Swapping keeps both buffers allocated for the next frame.
    items_.swap(ordered_);
}

const std::vector<CanvasRenderer::Item>& CanvasRenderer::prepare(
    Node* root, const Transform2D& world_to_screen) {
    items_.clear();
    in_order_ = true;
    // The world starts as layer 0 with the camera's transform as base. A null root leaves the list
    // empty.
    if (root) walk(root, Chain{0, world_to_screen, {}, colors::WHITE, 0, false, nullptr});
    order_items();
    return items_;
}

void CanvasRenderer::render(Node* root, const Transform2D& world_to_screen, SDL_Renderer* target,
                            UploadedTextures& uploads) {
    prepare(root, world_to_screen);
    draw(target, uploads);
}

void CanvasRenderer::draw(SDL_Renderer* target, UploadedTextures& uploads, const Rect2* within) {
    SDL_Rect area{};
    SDL_RenderGetViewport(target, &area);
    build(uploads, Rect2(0, 0, area.w, area.h), within);
    submit(target);
}

void CanvasRenderer::build(UploadedTextures& uploads, const Rect2& view, const Rect2* within) {
    // A unit to spare: an edge that only touches the view draws no pixel, but rounding decides.
    const Rect2 seen = (within ? view.intersection(*within) : view).grow(1);
    Batch& batch = *batch_;
    batch.start(uploads, seen);
    for (const Item& item : items_) {
        if (!item.draws) continue;
        // Tested before rounding: a clip of no width at x 3.5 would round out to the unit from 3
        // to 4 and let the item show.
        if (item.clipped && (item.clip.size.x <= 0 || item.clip.size.y <= 0)) continue;
        std::optional<Rect2> clip;
        if (item.clipped) clip = whole_units(item.clip);
        if (within) {
            // A clip is whole inside the area or away from it (whole_area).
            if (clip && !clip->intersects(*within)) continue;
            // An item without a clip of its own is held to the area. One with a clip keeps it
            // unchanged, which is right only because `within` does not cut through clips.
            if (!clip) clip = *within;
        }
        // The clip comes first, since draw_item adds vertices to whatever run is then current.
        set_clip(clip, batch);
        draw_item(item, batch);
    }
}

void CanvasRenderer::submit(SDL_Renderer* target) const {
    const Batch& batch = *batch_;
    const Batch::Run* clipped_to = nullptr;  // the run whose clip is in force
    for (const Batch::Run& run : batch.runs) {
        if (run.index_count == 0) continue;
        // SDL is told of a clip only when it differs from the one in force, so runs that differ
        // just in texture leave it alone. Empty runs were passed over above and do not count as a
        // change.
        if (run.clipped != (clipped_to != nullptr) ||
            (run.clipped && !SDL_RectEquals(&run.clip, &clipped_to->clip))) {
            SDL_RenderSetClipRect(target, run.clipped ? &run.clip : nullptr);
        }
        clipped_to = run.clipped ? &run : nullptr;
        // The vertices end where the next run's begin, or at the buffer's end for the last run:
        // with runs starting at 0 and 40 in a buffer of 100, the counts are 40 and 60. Indices
        // count from the run's own first vertex, hence the shifted pointer.
        SDL_RenderGeometry(
            target, run.texture, batch.vertices.data() + run.first_vertex,
            static_cast<int>(
                (&run == &batch.runs.back() ? batch.vertices.size() : (&run + 1)->first_vertex) -
                run.first_vertex),
            batch.indices.data() + run.first_index, static_cast<int>(run.index_count));
    }
    // Lifted so that whatever is drawn on the target next is not held to this frame's last clip.
    if (clipped_to) SDL_RenderSetClipRect(target, nullptr);
}

void CanvasRenderer::set_clip(const std::optional<Rect2>& clip, Batch& batch) {
    // Items in a row with the same clip share a run; without this test clip_to would open a new
    // one for each.
    if (clip.has_value() == batch.clipped && (!clip || *clip == batch.clip)) return;
    batch.clipped = clip.has_value();
    if (!clip) {
        batch.clip_to(nullptr);
        return;
    }
    batch.clip = *clip;
    // The casts drop fractions, so they rely on whole numbers; build has already rounded the
    // items' clips with whole_units.
    const SDL_Rect r{static_cast<int>(clip->position.x), static_cast<int>(clip->position.y),
                     static_cast<int>(clip->size.x), static_cast<int>(clip->size.y)};
    batch.clip_to(&r);
}

// The box must cover what draw_item puts on the screen for each command, so a change to the shapes
// there needs the same change here.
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
        // Reads the first point unconditionally; callers check that the command has one.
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
                // Uses the same least width of 1 as Batch::segment, with half of it on each side.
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
                    // With outline width 4 and a picture 50 pixels wide drawn 100 wide, k is 2 and
                    // the ring reaches 8 units out. The larger axis is used for both, which can
                    // only make the box too big.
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
    // Repeated because taking in one clip can bring another within reach. With margin 2, an area 0
    // to 10 meets a clip 8 to 20 and grows to 22; a clip 23 to 30, out of reach before, is now
    // taken in and the area ends at 32. It stops because an enclosed clip stays enclosed.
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
    // The material's parameters, looked up once for the item's pictures.
    std::optional<Color> outline;
    int outline_width = 0;
    bool grayscale = false, shines = false;
    double flash = 0.0, effect_offset = 0.0;
    if (material) {
        outline = material->get_color("outline_color");
        if (outline)
            outline_width = static_cast<int>(std::lround(material->get_number("outline_width", 4)));
        grayscale = material->get_number("grayscale") > 0.0;
        flash = material->get_number("flash_modifier");
        // Asks whether the parameter is there rather than whether it is positive, because 0 is a
        // real position: the band in the middle.
        shines = material->has_param("effect_offset");
        if (shines) effect_offset = material->get_number("effect_offset");
    }

    // Goes around the rectangle, the order quad expects and the one in which `textured` lists its
    // uvs.
    auto corners_of = [](const Transform2D& t, const Rect2& rect, Vector2(&p)[4]) {
        const Vector2 p0 = rect.position, p1 = rect.end();
        p[0] = t.xform(p0);
        p[1] = t.xform({p1.x, p0.y});
        p[2] = t.xform(p1);
        p[3] = t.xform({p0.x, p1.y});
    };
    auto textured = [&](const std::shared_ptr<Texture>& tex, int detail, const Transform2D& t,
                        const Rect2& rect, const Rect2& src, const Color& color) {
        // A fully transparent picture returns before its texture is asked for, so it costs no
        // upload and no new run.
        if (!tex || color.a <= 0.0) return;
        Vector2 p[4];
        corners_of(t, rect, p);
        SDL_Texture* gpu = batch.uploads->get(tex, detail);
        if (!gpu) return;
        batch.use(gpu);
        Vector2 ts = tex->size();
        // Texture coordinates are fractions of the picture's size, so they hold whichever detail
        // was chosen.
        Vector2 uv0{src.position.x / ts.x, src.position.y / ts.y};
        Vector2 uv1{src.end().x / ts.x, src.end().y / ts.y};
        batch.quad(p, to_sdl(color), {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}});
    };

    // A bright band slanted across the picture, masked by its opaque shape: `offset` 0 puts
    // its middle at the picture's middle, -0.7 and 0.7 just off either side.
    auto shine = [&](const std::shared_ptr<Texture>& mask, const Transform2D& t, const Rect2& rect,
                     const Rect2& src, double offset, double alpha) {
        constexpr double HALF_WIDTH = 0.12, SLANT = 0.5, PEAK = 0.7;
        if (!mask || alpha <= 0.0) return;
        SDL_Texture* gpu = batch.uploads->get(mask, 0);
        if (!gpu) return;
        // Position across the slanted band, scaled so that the unit square spans 0 to 1: (0,0)
        // gives 0, (0,1) a third, (1,0) two thirds and (1,1) 1.
        auto along = [](Vector2 p) { return (p.x + SLANT * p.y) / (1 + SLANT); };
        const double middle = 0.5 + offset;
        Vector2 ts = mask->size();
        batch.use(gpu);
        // Drawn as two halves because alpha is interpolated between vertices: the peak lies on the
        // middle line, so there must be vertices along it.
        for (double edge : {-HALF_WIDTH, HALF_WIDTH}) {
            // The unit square cut to the slab between the band's middle and one edge.
            SmallPolygon poly{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 4};
            // With offset 0 the slabs are 0.38 to 0.5 and 0.5 to 0.62. With 0.7 they start at 1.08
            // or beyond, outside the square, and the cuts leave no polygon.
            double lo = std::min(middle, middle + edge), hi = std::max(middle, middle + edge);
            clip_polygon(poly, [&](Vector2 p) { return along(p) - lo; });
            clip_polygon(poly, [&](Vector2 p) { return hi - along(p); });
            if (poly.size < 3) continue;
            const int first = batch.next_vertex();
            for (size_t k = 0; k < poly.size; ++k) {
                const Vector2 p = poly.points[k];
                // 1 on the middle line and 0 at the band's edge. Worked out per corner, since a
                // corner of the square can lie anywhere inside the slab.
                const double near = 1 - std::fabs(along(p) - middle) / HALF_WIDTH;
                const double a = PEAK * alpha * std::clamp(near, 0.0, 1.0);
                Vector2 at = rect.position + Vector2{p.x * rect.size.x, p.y * rect.size.y};
                Vector2 uv{(src.position.x + p.x * src.size.x) / ts.x,
                           (src.position.y + p.y * src.size.y) / ts.y};
                batch.vertex(t.xform(at), to_sdl(Color(1, 1, 1, a)), uv);
            }
            // A fan from the first corner covers the polygon because it is convex.
            for (int i = 1; i + 1 < static_cast<int>(poly.size); ++i)
                batch.triangle(first, first + i, first + i + 1);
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
                    // Capped at half the shorter side, so that opposite strips meet without
                    // overlapping: a 100 by 10 frame of width 8 gets strips of 5. The side strips
                    // run only between the top and bottom ones, as a part covered twice would show
                    // in a translucent colour.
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
                // Starts at the second point, so a command with one point or none draws nothing.
                for (uint32_t i = 1; i < cmd.point_count; ++i) {
                    batch.segment(t, points[cmd.first_point + i - 1], points[cmd.first_point + i],
                                  cmd.width, c);
                }
                break;
            case DrawCommand::Type::POLYGON: {
                std::span<const Vector2> poly(points.data() + cmd.first_point, cmd.point_count);
                batch.scratch.clear();
                // A polygon that cannot be split is left out before any vertex is added.
                if (!triangulate_polygon(poly, batch.scratch, batch.ring)) break;
                batch.use(nullptr);
                const int first = batch.next_vertex();
                for (uint32_t i = 0; i < cmd.point_count; ++i) {
                    // Colours given per point replace the command's colour rather than multiply
                    // it; the item's tint applies either way.
                    Color pc =
                        cmd.per_point_colors ? point_colors[cmd.first_color + i] * it.color : color;
                    batch.vertex(t.xform(poly[i]), to_sdl(pc));
                }
                // The vertices were added in the polygon's own point order, so its triangle
                // indices only need shifting by `first`.
                for (int idx : batch.scratch) batch.index(first + idx);
                break;
            }
            case DrawCommand::Type::CIRCLE: {
                double screen_radius = cmd.radius * axis_scale(t);
                // One segment for every two units of screen radius: radius 50 gets 25, radii up to
                // 24 get 12, and those above 126 get 64.
                int segments = std::clamp(static_cast<int>(std::ceil(screen_radius / 2)), 12, 64);
                batch.use(nullptr);
                int center = batch.vertex(t.xform(cmd.center), c);
                for (int i = 0; i < segments; ++i) {
                    double a = 2 * std::numbers::pi * i / segments;
                    batch.vertex(t.xform(cmd.center + Vector2::from_angle(a) * cmd.radius), c);
                }
                for (int i = 0; i < segments; ++i) {
                    // The modulo closes the circle: the last triangle ends at the first rim
                    // vertex.
                    batch.triangle(center, center + 1 + i, center + 1 + (i + 1) % segments);
                }
                break;
            }
            case DrawCommand::Type::TEXTURE: {
                const auto& tex = cmd.texture;
                if (!tex || cmd.source.size.x == 0 || cmd.source.size.y == 0) break;
                // The outline's ring reaches `outline_width` of the picture's pixels past it.
                const int w = outline_width;
                // Keeps the sign, unlike screen_bounds, so a mirrored picture's ring still grows
                // outwards: x 100 with width -100 from 50 pixels gives k -2, and width 4 makes it
                // x 108 with width -116.
                const Vector2 k{cmd.rect.size.x / cmd.source.size.x,
                                cmd.rect.size.y / cmd.source.size.y};
                const Rect2 ringed(cmd.rect.position - Vector2{w * k.x, w * k.y},
                                   cmd.rect.size + Vector2{2 * w * k.x, 2 * w * k.y});
                Vector2 reach[4];
                corners_of(t, outline ? ringed : cmd.rect, reach);
                // Skipped before any outline, gray or flash picture is asked for, so unseen
                // pictures make none of them.
                if (!batch.seen(reach)) break;
                if (outline) {
                    if (auto ring = textures_.outline_of(tex, w)) {
                        // The ring picture is read as having a border of w pixels on each side.
                        // Moving the source back by w and then into the bordered picture cancels
                        // out, so the position stays and only the size grows: 30 becomes 38 for w
                        // 4.
                        Rect2 src(cmd.source.position, cmd.source.size + Vector2{2.0 * w, 2.0 * w});
                        // Drawn first so that the picture covers its inner part. The ring takes
                        // only the item's alpha, not its tint.
                        textured(ring, 0, t, ringed, src, *outline * Color(1, 1, 1, color.a));
                    }
                }
                // Screen units per picture pixel on the more stretched axis: 200 pixels drawn 100
                // wide without further scaling give 0.5. It decides which detail is used.
                double scale =
                    std::max(t.x.length() * std::fabs(cmd.rect.size.x / cmd.source.size.x),
                             t.y.length() * std::fabs(cmd.rect.size.y / cmd.source.size.y));
                if (grayscale) {
                    textured(textures_.gray_of(tex), 0, t, cmd.rect, cmd.source, color);
                } else {
                    textured(tex, tex->detail_for_scale(scale), t, cmd.rect, cmd.source, color);
                }
                // Laid over the picture with the same corners, its strength capped at 1 and faded
                // with the item: 0.5 on an item of alpha 0.8 gives 0.4.
                if (flash > 0.0) {
                    textured(textures_.flash_of(tex), 0, t, cmd.rect, cmd.source,
                             Color(1, 1, 1, std::min(flash, 1.0) * color.a));
                }
                if (shines) {
                    shine(textures_.flash_of(tex), t, cmd.rect, cmd.source, effect_offset, color.a);
                }
                break;
            }
        }
    }
}

}  // namespace engine
