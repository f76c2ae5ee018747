/*
 * Builds a zone card in two steps: the constructor lays out hidden layers, and set_zone gives them
 * the zone's art and decides the lock. Shadow, picture and mask share one texture, so the shade
 * and the darkening follow the outline of the art. The layers are created from back to front, with
 * the padlock last.
 */
#include "game/ui/zone_ui/zone_item.h"

#include "engine/engine.h"
#include "engine/ui/texture_rect.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_progress.h"

namespace game {

namespace {

// The picture rects are smaller than the card by this much, 560 - 18 = 542, so the shadow shifted
// by 18 ends exactly at the card's edge.
constexpr double SHADOW_OFFSET = 18;
constexpr double LOCK_SIZE = 160;
constexpr const char* LOCK_ICON = "res://ui/panels/locked_icon.svg";

engine::TextureRect* picture_rect(engine::Control* parent, const char* name) {
    auto* rect = parent->add_new<engine::TextureRect>(name);
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_size({ZoneItem::SIZE - SHADOW_OFFSET, ZoneItem::SIZE - SHADOW_OFFSET});
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    rect->hide();
    return rect;
}

}  // namespace

ZoneItem::ZoneItem() : engine::Control("ZoneItem") {
    set_size({SIZE, SIZE});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    shadow_ = picture_rect(this, "Shadow");
    shadow_->set_position({SHADOW_OFFSET, SHADOW_OFFSET});
    shadow_->set_self_modulate({0, 0, 0, 0.45});
    picture_ = picture_rect(this, "Picture");
    mask_ = picture_rect(this, "Mask");
    mask_->set_self_modulate({0.1, 0.09, 0.14, 0.7});
    lock_ = add_new<engine::TextureRect>("LockIcon");
    lock_->set_expand(true);
    lock_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    lock_->set_size({LOCK_SIZE, LOCK_SIZE});
    // Centred on the picture, not on the whole card: (560 - 18 - 160) / 2 = 191 on both axes.
    lock_->set_position(
        {(SIZE - SHADOW_OFFSET - LOCK_SIZE) / 2, (SIZE - SHADOW_OFFSET - LOCK_SIZE) / 2});
    lock_->set_mouse_filter(engine::MouseFilter::IGNORE);
    lock_->hide();
}

void ZoneItem::set_zone(const GameDRGameZone& row, int64_t max_unlocked_zone_id) {
    // Only the address is kept, so the row must outlive its use by this card.
    zone_ = &row;
    // With 3 as the highest unlocked id, zone 4 is locked by its id; a row of type LOCKED stays
    // locked whatever its id.
    locked_ =
        row.id > max_unlocked_zone_id || row.type == static_cast<int64_t>(Gamezone_type::LOCKED);
    engine::Textures& textures = engine_of(*this).textures();
    auto art = textures.load(ZoneProgress::get_zone_texture_path(row.id));
    for (engine::TextureRect* rect : {shadow_, picture_, mask_}) {
        rect->set_texture(art);
        rect->show();
    }
    mask_->set_visible(locked_);
    lock_->set_texture(textures.load(LOCK_ICON));
    lock_->set_visible(locked_);
}

}  // namespace game
