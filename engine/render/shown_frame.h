#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/canvas_renderer.h"

namespace engine {

class Material;

// What a window shows, kept to tell whether a new frame would look any different, and where. A
// frame is everything the renderer draws from: the background, the items in draw order with
// where, how tinted and how clipped each is drawn, which recording of its drawing and which
// state of its material, and the state of the pixels of the pictures the recordings hold. Two
// frames that agree on all of it draw the same pixels, so an unchanged screen need not be drawn
// again, and one whose changed items all lie in a corner needs only that corner drawn.
class ShownFrame {
public:
    // Keeps the frame that `items` (prepared: their recordings made) drawn over `background`
    // would show; true when it differs from the frame kept before, or the window lost that one.
    bool take(const std::vector<CanvasRenderer::Item>& items, const Color& background);
    // Where the frame taken last differs from the one before it, in logical screen units: the
    // places its changed items left and reached. None when it differs everywhere: the first
    // frame, one after a loss, a new background, or items added, gone or drawn in another
    // order.
    const std::optional<Rect2>& changed_area() const { return changed_; }
    // The window no longer shows the kept frame (uncovered, resized, its renderer reset): the
    // next one is taken as changed everywhere, whatever it holds.
    void lose() { lost_ = true; }

private:
    struct Entry {
        // Held, so that no new item or material takes the address of a kept one.
        std::shared_ptr<LifeToken> item;
        uint64_t drawing = 0;
        Transform2D screen;
        Color color;
        Rect2 clip;
        bool clipped = false;
        std::shared_ptr<Material> material;
        uint64_t material_version = 0;
        // The versions of the recording's pictures added up: each only grows, so the sum
        // changes exactly when one of them does (the recording names the pictures).
        uint64_t pictures = 0;
        Rect2 bounds;  // where it reaches on the screen, worked out from the rest
        bool operator==(const Entry&) const = default;
    };
    struct Frame {
        Color background;
        std::vector<Entry> entries;
        bool operator==(const Frame&) const = default;
    };
    // Where `next_` differs from `kept_`, when the two hold the same items in the same order.
    std::optional<Rect2> changes() const;

    Frame kept_;
    Frame next_;
    std::optional<Rect2> changed_;
    bool lost_ = true;
};

}  // namespace engine
