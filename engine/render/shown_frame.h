#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/canvas_renderer.h"

namespace engine {

class Material;

// What a window shows, kept to tell whether a new frame would look any different. A frame is
// everything the renderer draws from: the background, the items in draw order with where,
// how tinted and how clipped each is drawn, which recording of its drawing and which state of
// its material, and the state of the pixels of every picture the recordings hold. Two frames
// that agree on all of it draw the same pixels, so an unchanged screen need not be drawn again.
class ShownFrame {
public:
    // Keeps the frame that `items` (prepared: their recordings made) drawn over `background`
    // would show; true when it differs from the frame kept before, or the window lost that one.
    bool take(const std::vector<CanvasRenderer::Item>& items, const Color& background);
    // The window no longer shows the kept frame (uncovered, resized, its renderer reset): the
    // next one is taken as changed whatever it holds.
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
        bool operator==(const Entry&) const = default;
    };
    struct Frame {
        Color background;
        std::vector<Entry> entries;
        // The versions of the pictures of every recording, in draw order: the recordings
        // themselves name the pictures.
        std::vector<uint64_t> picture_versions;
        bool operator==(const Frame&) const = default;
        void clear();
    };

    Frame kept_;
    Frame next_;
    bool lost_ = true;
};

}  // namespace engine
