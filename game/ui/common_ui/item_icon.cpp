/*
 * Draws two stacked textures: the rect itself carries the frame of a quality, and a child rect
 * inset by 12 on each side carries the item's picture.
 */
#include "game/ui/common_ui/item_icon.h"

#include "engine/engine.h"
#include "game/singletons/item_service.h"
#include "game/singletons/service_access.h"

namespace game {

ItemIcon::ItemIcon(std::string name) : engine::TextureRect(std::move(name)) {
    set_expand(true);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, 12);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
}

void ItemIcon::show_icon(std::shared_ptr<engine::Texture> icon_texture, int quality) {
    icon_->set_texture(std::move(icon_texture));
    const auto* items = service<ItemService>(*this);
    // The picture is already set here; a missing service or a quality out of range, such as 4 with
    // four rows, leaves the frame as it was.
    if (!items || quality < 0 || static_cast<size_t>(quality) >= items->quailtyRes.size()) return;
    const std::string& frame = items->quailtyRes[static_cast<size_t>(quality)]->icon_bg;
    set_texture(frame.empty() ? nullptr : engine_of(*this).textures().load(frame));
}

}  // namespace game
