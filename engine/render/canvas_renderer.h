#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

struct SDL_Renderer;

namespace engine {

class CanvasItem;
class Node;
class Textures;
class UploadedTextures;

// Turns the canvas items of a tree into triangles for an SDL renderer (a window's, or the
// software renderer of a screenshot). Works on the tree as it stands: collect the items in
// draw order, recording the drawings asked for anew (`prepare`), then turn every item's
// recorded drawing into batches of triangles (`build`) and hand them to the renderer
// (`submit`); it keeps no state between frames beyond its buffers, the prepared items and the
// built batches.
class CanvasRenderer {
public:
    // One item to draw, with what the walk worked out for it: for one that draws nothing and
    // has nothing below it, its place in the order alone.
    struct Item {
        CanvasItem* item = nullptr;
        int layer = 0;
        int z = 0;
        Transform2D screen;  // item coordinates to logical screen coordinates
        Color color;         // the chain's modulate times the item's self-modulate
        Rect2 clip;          // where the item may draw, in logical screen coordinates
        bool clipped = false;
        bool draws = false;  // its recording holds anything (so drawing need not look)
    };

    explicit CanvasRenderer(Textures& textures);
    ~CanvasRenderer();

    // The visible items under `root` in draw order, every drawing asked for recorded anew: the
    // frame as it will be drawn. The world canvas is seen through `world_to_screen`.
    const std::vector<Item>& prepare(Node* root, const Transform2D& world_to_screen);
    // Turns the items of the last `prepare` into triangles for the renderer of `uploads`; the
    // tree must not have changed since. What lies wholly outside `view` (logical units) is
    // left out. With `within` (an area from `whole_area`), only the pixels inside it are
    // drawn, each as the whole frame draws it.
    void build(UploadedTextures& uploads, const Rect2& view, const Rect2* within = nullptr);
    // Draws the last `build` onto `target`, the renderer it was built for (which the caller
    // cleared and presents).
    void submit(SDL_Renderer* target) const;
    // `build` for the whole of `target`'s drawing area, then `submit`.
    void draw(SDL_Renderer* target, UploadedTextures& uploads, const Rect2* within = nullptr);

    // Where an item's recorded drawing reaches on the screen, its clip included: every pixel
    // it draws lies inside. Empty when it draws nothing.
    static Rect2 screen_bounds(const Item& item);
    // `area` grown to whole units and to take in, with `margin` to spare, every clip of the
    // prepared items that comes within `margin` of it: an item's clip and the area then never
    // cut each other, so that drawing only inside the area draws the pixels the whole frame
    // draws there.
    Rect2 whole_area(const Rect2& area, double margin) const;
    // `prepare`, then `draw`.
    void render(Node* root, const Transform2D& world_to_screen, SDL_Renderer* target,
                UploadedTextures& uploads);

private:
    struct Batch;
    // What an item hands down to the items below it.
    struct Chain {
        int layer = 0;
        Transform2D base;    // its canvas to logical screen coordinates
        Transform2D global;  // the item's global transform (when `linked`)
        Color modulate;
        int z = 0;
        bool linked = false;  // the node above is a canvas item
        const Rect2* clip = nullptr;
    };
    void walk(Node* node, const Chain& above);
    void walk_children(Node* node, const Chain& chain);
    // Puts the collected items in draw order: by layer, then z, tree order kept.
    void order_items();
    // Clips what follows to whole units, or not at all.
    void set_clip(const std::optional<Rect2>& clip, Batch& batch);
    void draw_item(const Item& item, Batch& batch);

    Textures& textures_;
    std::vector<Item> items_;
    bool in_order_ = true;  // the walk met the items' layers and z in draw order
    // For ordering: the (layer, z) pairs met, how many items each, and each item's pair.
    struct Place {
        int layer = 0;
        int z = 0;
        size_t count = 0;
        size_t first = 0;  // where its items go
    };
    std::vector<Place> places_;
    std::vector<uint16_t> place_of_;
    std::vector<Item> ordered_;
    std::unique_ptr<Batch> batch_;
};

}  // namespace engine
