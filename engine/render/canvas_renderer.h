#pragma once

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
// software renderer of a screenshot). Works on the tree as it stands: collect, sort, record
// the drawings asked for anew (`prepare`), then tessellate every item's recorded drawing
// (`draw`); it keeps no state between frames beyond its buffers and the prepared items.
class CanvasRenderer {
public:
    // One item to draw, with what the walk worked out for it.
    struct Item {
        CanvasItem* item = nullptr;
        int layer = 0;
        int z = 0;
        Transform2D screen;  // item coordinates to logical screen coordinates
        Color color;         // the chain's modulate times the item's self-modulate
        Rect2 clip;          // where the item may draw, in logical screen coordinates
        bool clipped = false;
    };

    explicit CanvasRenderer(Textures& textures);
    ~CanvasRenderer();

    // The visible items under `root` in draw order; the world canvas is seen through
    // `world_to_screen`.
    const std::vector<Item>& collect(Node* root, const Transform2D& world_to_screen);
    // `collect`, then every drawing asked for is recorded anew: the frame as it will be drawn.
    const std::vector<Item>& prepare(Node* root, const Transform2D& world_to_screen);
    // Draws the items of the last `prepare` onto `target` (which the caller cleared and
    // presents); the tree must not have changed since. With `within` (an area from
    // `whole_area`), only the pixels inside it are drawn, each as the whole frame draws it.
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
    void walk(Node* node, int layer, const Transform2D& base, const Color& modulate, int z,
              bool chain, const Rect2* clip);
    // Clips what follows to whole units, or not at all.
    void set_clip(const std::optional<Rect2>& clip, Batch& batch);
    void draw_item(const Item& item, Batch& batch);

    Textures& textures_;
    std::vector<Item> items_;
    std::unique_ptr<Batch> batch_;
};

}  // namespace engine
