/*
 * Builds a square button from a picture, a veil and a caption, and dresses it either with a tier's
 * frame alone or with the state of a package as well. The second way runs the first, then stores
 * the state, from which the veil, the caption and the wobble follow. Presses pass through a filter
 * that looks at the lock alone, so a veiled button that is not locked still reports them.
 */
#include "game/assets/ui_widget/item_ui.h"

#include <algorithm>
#include <numbers>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

ItemUI::ItemUI(std::string name) : MyTextureButton(std::move(name)) {
    set_custom_minimum_size({SIZE, SIZE});
    set_expand(true);
    set_stretch_mode(engine::StretchMode::SCALE);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, SIZE * 0.12);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // The children let the mouse through, so that a press on the picture reaches the button
    // itself.
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The inset of 0.12 on each side leaves 0.76 of SIZE for the picture; half of that, 49.4 of
    // 130, makes it turn about its middle.
    icon_->set_pivot_offset({SIZE * 0.38, SIZE * 0.38});
    mask_ = add_new<engine::Panel>("Mask");
    mask_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    mask_->add_theme_stylebox_override("panel", panel_look::board(panel_look::BACKDROP, 12));
    mask_->set_mouse_filter(engine::MouseFilter::IGNORE);
    mask_->hide();
    label_ = add_new<engine::Label>("Label", "ITEM_UI_CLAIM");
    label_->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
    label_->add_theme_font_size_override("font_size", text_size::SMALL_BODY);
    label_->add_theme_color_override("font_color", panel_look::ACCENT);
    label_->set_align(engine::HAlign::CENTER);
    label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    label_->hide();
    pressed.connect(this, &ItemUI::on_click);
}

void ItemUI::set_data(std::shared_ptr<engine::Texture> icon, int64_t tier) {
    icon_->set_texture(std::move(icon));
    icon_->show();
    const auto* items = service<ItemService>(*this);
    if (!items) return;
    // Clamped before the cast, so a large tier cannot wrap when narrowed: 7 becomes 4 and -1
    // becomes 0.
    const int framed = static_cast<int>(std::clamp<int64_t>(tier, 0, MAX_TIER));
    const std::string frame = items->get_texture_from_tier(framed, true);
    // An empty path clears the frame. All the button's states share one texture, so the frame
    // looks the same hovered, pressed or disabled.
    auto texture = frame.empty() ? nullptr : engine_of(*this).textures().load(frame);
    set_normal_texture(texture);
    set_pressed_texture(texture);
    set_hover_texture(texture);
    set_disabled_texture(texture);
}

void ItemUI::set_data_config(int64_t character_index, bool claimable, bool locked,
                             std::shared_ptr<engine::Texture> icon, int64_t tier,
                             const GameDRDifficulty* package) {
    set_data(std::move(icon), tier);
    // Only the pointer is kept, so the record must live as long as anyone reads `config`.
    config = package;
    can_gain = claimable;
    character_id = character_index;
    lock = locked;
    mask_->set_visible(!can_gain);
    label_->set_visible(can_gain);
    // Comes last because it reads the `can_gain` set above.
    show_gain_animation();
}

bool ItemUI::is_wobbling() const { return wobble_ && wobble_->is_running(); }

void ItemUI::show_gain_animation() {
    if (wobble_) wobble_->kill();
    wobble_.reset();
    // A tween stopped halfway would leave the icon tilted.
    icon_->set_rotation(0);
    if (!can_gain) return;
    wobble_ = create_tween();
    wobble_->set_loops();
    const auto turn_to = [this](double degrees) {
        wobble_->tween_property<double>(
            icon_, [this] { return icon_->get_rotation(); },
            [this](const double& r) { icon_->set_rotation(r); }, degrees * std::numbers::pi / 180,
            WOBBLE_STEP);
    };
    // Four turns of 0.11 s make a round of 0.44 s, which ends upright where the next begins.
    turn_to(-WOBBLE_DEGREES);
    turn_to(0);
    turn_to(WOBBLE_DEGREES);
    turn_to(0);
}

void ItemUI::on_click() {
    if (!lock) on_click_item_ui.emit(this);
}

}  // namespace game
