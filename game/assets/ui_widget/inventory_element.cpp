/*
 * Builds a cell from a button with an icon and a count label on top, and turns its pointer, focus
 * and press events into signals that carry the cell. set_element supplies the item with its
 * pictures and starts the count at 1; add_to_number then moves the count and its label. The
 * derived cell joins the same flow through virtual methods: it skips the tier picture and shows a
 * frame while focused.
 */
#include "game/assets/ui_widget/inventory_element.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/items/item_parent_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/ui_sound.h"

namespace game {

namespace {

constexpr double FOCUS_SOUND_DB = -5;
constexpr double SOUND_PITCH_VARIATION = 0.2;
constexpr double ICON_MARGIN = 12;

}  // namespace

InventoryElement::InventoryElement(std::string name) : MyTextureButton(std::move(name)) {
    set_custom_minimum_size({SIZE, SIZE});
    set_expand(true);
    set_stretch_mode(engine::StretchMode::SCALE);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, ICON_MARGIN);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // The children ignore the mouse so that the pointer reaches the button beneath them.
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    number_ = add_new<engine::Label>("Number");
    number_->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_RIGHT);
    number_->set_offset(engine::Side::LEFT, -60);
    number_->set_offset(engine::Side::TOP, -36);
    number_->set_offset(engine::Side::RIGHT, -6);
    number_->set_offset(engine::Side::BOTTOM, -2);
    number_->set_align(engine::HAlign::RIGHT);
    number_->set_auto_translate(false);
    number_->add_theme_font_size_override("font_size", text_size::TAG);
    number_->add_theme_constant_override("outline_size", 6);
    number_->set_mouse_filter(engine::MouseFilter::IGNORE);
    number_->hide();
    mouse_entered.connect(this, &InventoryElement::on_mouse_entered_element);
    mouse_exited.connect(this, &InventoryElement::on_mouse_exited_element);
    // The focus handlers are virtual, and a call through a member pointer still reaches the
    // override, so a derived cell needs no connection of its own.
    focus_entered.connect(this, &InventoryElement::on_focus_entered_element);
    focus_exited.connect(this, &InventoryElement::on_focus_exited_element);
    pressed.connect(this, &InventoryElement::on_pressed_element);
}

// A null item or one without an icon path leaves the earlier icon in place; the count goes back to
// 1 in either case.
void InventoryElement::set_element(std::shared_ptr<ItemParentData> item_data) {
    item = std::move(item_data);
    if (item && !item->icon.empty()) setIcon(engine_of(*this).textures().load(item->icon));
    update_background_color();
    current_number = 1;
}

void InventoryElement::update_background_color() {
    auto* items = service<ItemService>(*this);
    // Without the item service or an item the cell keeps the picture it has, as it does below for
    // an empty path.
    if (!items || !item) return;
    const std::string path = items->get_texture_from_tier(static_cast<int>(item->tier), true);
    if (!path.empty()) set_normal_texture(engine_of(*this).textures().load(path));
}

void InventoryElement::setIcon(std::shared_ptr<engine::Texture> icon) {
    icon_->set_texture(std::move(icon));
}

// Right after set_element, add_to_number() takes the count from 1 to 2 and shows "x2". A value of
// -1 then brings it back to 1, which hides the label, since a single item carries no count.
void InventoryElement::add_to_number(int value) {
    current_number += value;
    number_->set_text("x" + std::to_string(current_number));
    number_->set_visible(current_number > 1);
}

void InventoryElement::on_mouse_entered_element() {
    play_ui_sound(*this, sound_on_focus, FOCUS_SOUND_DB, SOUND_PITCH_VARIATION);
    element_hovered.emit(this);
}

void InventoryElement::on_mouse_exited_element() { element_unhovered.emit(this); }

void InventoryElement::on_focus_entered_element() {
    play_ui_sound(*this, sound_on_focus, FOCUS_SOUND_DB, SOUND_PITCH_VARIATION);
    element_focused.emit(this);
}

void InventoryElement::on_focus_exited_element() { element_unfocused.emit(this); }

void InventoryElement::on_pressed_element() {
    play_ui_sound(*this, sound_on_pressed, 0, SOUND_PITCH_VARIATION);
    element_pressed.emit(this);
}

InventoryElementDiffculty::InventoryElementDiffculty()
    : InventoryElement("InventoryElementDiffculty") {
    sel_ = add_new<engine::TextureRect>("Sel");
    sel_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    sel_->set_expand(true);
    sel_->set_mouse_filter(engine::MouseFilter::IGNORE);
    sel_->hide();
}

void InventoryElementDiffculty::on_focus_entered_element() {
    // The frame changes before the base handler emits, so listeners to element_focused already
    // find it visible.
    sel_->show();
    InventoryElement::on_focus_entered_element();
}

void InventoryElementDiffculty::on_focus_exited_element() {
    sel_->hide();
    InventoryElement::on_focus_exited_element();
}

}  // namespace game
