/*
 * Shows pending things as rows of icons that report the mouse entering and leaving. The shared
 * base makes the icons and emits the signals. The consumable list keeps one icon for each item
 * added, while the upgrade list keeps a single icon with a count and drops it when the count
 * returns to 0.
 */
#include "game/ui/hud/ui_things_to_process.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"

namespace game {

UIElementsList::UIElementsList(std::string name, std::string info_key)
    : engine::HBoxContainer(std::move(name)), info_key_(std::move(info_key)) {
    add_theme_constant_override("separation", 8);
}

engine::Control* UIElementsList::add_icon(const std::string& picture_path) {
    auto* icon = add_new<engine::TextureRect>("Element");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // An empty path leaves a blank space of ICON_SIZE that still answers to the mouse.
    if (!picture_path.empty()) icon->set_texture(engine_of(*this).textures().load(picture_path));
    icon->mouse_entered.connect(icon,
                                [this, icon] { ui_element_mouse_entered.emit(icon, info_key_); });
    icon->mouse_exited.connect(icon, [this, icon] { ui_element_mouse_exited.emit(icon); });
    return icon;
}

void UIConsumableToProcessList::add_element(const std::shared_ptr<ItemParentData>& item_data) {
    if (!item_data) return;
    elements_.push_back({item_data, add_icon(item_data->icon)});
}

void UIConsumableToProcessList::remove_element(const std::shared_ptr<ItemParentData>& item_data) {
    // Compares pointers, not contents: two equal items in separate objects stay apart, and of one
    // object added twice only the first entry goes.
    auto found = std::find_if(elements_.begin(), elements_.end(),
                              [&](const Element& e) { return e.data == item_data; });
    if (found == elements_.end()) return;
    // Has to come before the erase, which makes the iterator invalid.
    found->icon->queue_free();
    elements_.erase(found);
}

void UIUpgradeToProcessList::add_element(const std::string& icon, int64_t /*level*/) {
    if (!icon_) {
        icon_ = add_icon(icon);
        count_ = icon_->add_new<engine::Label>("Count");
        count_->set_auto_translate(false);
        count_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
        count_->add_theme_color_override("font_color", panel_look::TEXT);
        count_->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
        count_->add_theme_constant_override("outline_size", 6);
        count_->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_RIGHT);
    }
    // Three calls read x1, x2, x3 on one icon; the picture passed by the later calls is not used.
    ++pending_;
    count_->set_text("x" + std::to_string(pending_));
}

void UIUpgradeToProcessList::remove_element(int64_t /*level*/) {
    if (pending_ <= 0) return;
    --pending_;
    if (pending_ > 0) {
        count_->set_text("x" + std::to_string(pending_));
        return;
    }
    icon_->queue_free();
    // The count label is a child of the icon and goes with it. Clearing both pointers makes the
    // next add_element build a new pair.
    icon_ = nullptr;
    count_ = nullptr;
}

}  // namespace game
