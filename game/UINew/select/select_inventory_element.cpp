/*
 * Builds the frame and the ad badge of a selection cell once, both hidden, and afterwards only
 * switches their visibility. The two are independent: the frame follows set_highlighted, the badge
 * follows the special type. Both ignore the mouse, so taps on them still reach the cell.
 */
#include "game/UINew/select/select_inventory_element.h"

#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_box.h"
#include "game/singletons/panel_look.h"

namespace game {

SelectInventoryElement::SelectInventoryElement() : InventoryElement("SelectInventoryElement") {
    set_custom_minimum_size({Inventory::SPECIAL_CELL_SIZE, Inventory::SPECIAL_CELL_SIZE});
    highlight_ = add_new<engine::Panel>("Highlight");
    // The margin of -6 pushes the frame 6 units past the cell on each side, so 2 of the border's 8
    // units lie over the cell.
    highlight_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, -6);
    highlight_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto frame = std::make_shared<engine::StyleBoxFlat>();
    frame->set_draw_center(false);
    frame->set_border_color(panel_look::ACCENT);
    frame->set_border_width_all(8);
    frame->set_corner_radius(16);
    highlight_->add_theme_stylebox_override("panel", frame);
    highlight_->hide();

    ad_badge_ = add_new<engine::Label>("SpecialAdWeapon", "AD");
    ad_badge_->set_auto_translate(false);
    ad_badge_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    ad_badge_->add_theme_color_override("font_color", panel_look::OUTLINE);
    ad_badge_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 6));
    ad_badge_->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_RIGHT);
    ad_badge_->set_mouse_filter(engine::MouseFilter::IGNORE);
    ad_badge_->hide();
}

// Change the type through here rather than by writing the public field, since the badge is updated
// only here.
void SelectInventoryElement::set_special_element_type(int type) {
    special_element_type = static_cast<Inventory::SPECIAL_TYPE>(type);
    ad_badge_->set_visible(is_ad_weapon());
}

void SelectInventoryElement::set_highlighted(bool on) { highlight_->set_visible(on); }

}  // namespace game
