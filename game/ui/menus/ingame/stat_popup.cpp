/*
 * Fills one reusable popup with a stat's icon, key and explanation, then shows it beside the row
 * it was asked for. display_stat() sets the contents and records the row; get_pos_from() works out
 * the place from that row's position and the panel's current size.
 */
#include "game/ui/menus/ingame/stat_popup.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/ingame/stat_explanation.h"

namespace game {

// The children are built once and stay for the popup's life; it starts hidden until display_stat()
// has something to show.
StatPopup::StatPopup() : BasePopup("StatPopup") {
    auto* column = panel_->add_new<engine::VBoxContainer>("Column");
    column->set_custom_minimum_size({WIDTH, 0});
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    icon_ = header->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({64, 64});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    title_ = header->add_new<engine::Label>("Title");
    title_->set_valign(engine::VAlign::CENTER);
    title_->set_v_size_flags(engine::SIZE_FILL);
    title_->add_theme_font_size_override("font_size", text_size::LABEL);
    description_ = column->add_new<engine::RichTextLabel>("Description");
    description_->set_fit_content_height(true);
    hide();
}

void StatPopup::display_stat(engine::Control* button, const std::string& title, double value) {
    // The cut happens before the sign is judged: -2.7 is explained as -2, while -0.5 becomes zero
    // and so gets the positive text.
    const double whole = std::trunc(value);
    if (const auto* items = service<ItemService>(*this)) {
        const std::string path = items->get_stat_icon(Text::lower(title));
        // An empty path clears the texture, so the icon of the stat shown before does not linger.
        icon_->set_texture(path.empty() ? nullptr : engine_of(*this).textures().load(path));
    }
    title_->set_text(title);
    description_->set_text(stat_explanation(*this, title, whole, false));
    element_from = button;
    show();
}

// On a screen 1080 wide, a row at x 700 puts a 560 wide panel at 140, its right edge on the row's
// left; a row at x 100 keeps the panel at 100. BELOW_ROW counts from the row's top edge, not its
// bottom. A row exactly at the middle counts as left or upper.
engine::Vector2 StatPopup::get_pos_from(const engine::Control& new_element) const {
    const engine::Vector2 screen = screen_size();
    const engine::Vector2 at = new_element.get_global_position();
    const engine::Vector2 size = panel_->get_size();
    return {at.x > screen.x / 2 ? at.x - size.x : at.x,
            at.y > screen.y / 2 ? at.y - size.y - DIST : at.y + BELOW_ROW};
}

}  // namespace game
