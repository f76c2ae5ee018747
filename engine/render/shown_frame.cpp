/*
 * Records everything a frame is drawn from and compares it with the frame kept before, to tell
 * whether to draw and where. take fills next_, works out the changed area and then swaps the two
 * frames, which also lets the next call reuse the old entries' storage.
 */
#include "engine/render/shown_frame.h"

#include <utility>

#include "engine/render/canvas_item.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

bool ShownFrame::take(const std::vector<CanvasRenderer::Item>& items, const Color& background) {
    next_.background = background;
    next_.entries.clear();
    for (const CanvasRenderer::Item& it : items) {
        const std::shared_ptr<Material>& material = it.item->get_material();
        uint64_t pictures = 0;
        for (const DrawCommand& cmd : it.item->draw_list().commands()) {
            if (cmd.texture) pictures += cmd.texture->version();
        }
        next_.entries.push_back({it.item->life_token(), it.item->drawing_version(), it.screen,
                                 it.color, it.clip, it.clipped, material,
                                 material ? material->version() : 0, pictures,
                                 CanvasRenderer::screen_bounds(it)});
    }
    // An unchanged frame returns before changed_ is touched, so changed_area then still tells of
    // an earlier difference.
    if (!lost_ && next_ == kept_) return false;
    // Must run before the swap, while kept_ is still the previous frame.
    changed_ = lost_ ? std::nullopt : changes();
    std::swap(kept_, next_);
    lost_ = false;
    return true;
}

std::optional<Rect2> ShownFrame::changes() const {
    if (next_.background != kept_.background || next_.entries.size() != kept_.entries.size())
        return std::nullopt;
    std::optional<Rect2> area;
    auto add = [&area](const Rect2& r) {
        if (r.size.x > 0 && r.size.y > 0) area = area ? area->merge(r) : r;
    };
    for (size_t i = 0; i < next_.entries.size(); ++i) {
        const Entry& now = next_.entries[i];
        const Entry& before = kept_.entries[i];
        if (now.item != before.item) return std::nullopt;
        if (now == before) continue;
        // Both places count: an item that moves from x 0-10 to x 50-60 gives an area spanning
        // 0-60, so its old place is painted over too.
        add(before.bounds);
        add(now.bounds);
    }
    // Changes that draw nothing anywhere (an empty item moved) leave an empty area.
    return area ? area : Rect2{};
}

}  // namespace engine
