#include "engine/render/shown_frame.h"

#include <utility>

#include "engine/render/canvas_item.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

void ShownFrame::Frame::clear() {
    entries.clear();
    picture_versions.clear();
}

bool ShownFrame::take(const std::vector<CanvasRenderer::Item>& items, const Color& background) {
    next_.clear();
    next_.background = background;
    for (const CanvasRenderer::Item& it : items) {
        const std::shared_ptr<Material>& material = it.item->get_material();
        next_.entries.push_back({it.item->life_token(), it.item->drawing_version(), it.screen,
                                 it.color, it.clip, it.clipped, material,
                                 material ? material->version() : 0});
        for (const DrawCommand& cmd : it.item->draw_list().commands()) {
            if (cmd.texture) next_.picture_versions.push_back(cmd.texture->version());
        }
    }
    if (!lost_ && next_ == kept_) return false;
    std::swap(kept_, next_);
    lost_ = false;
    return true;
}

}  // namespace engine
