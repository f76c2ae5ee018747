/*
 * Draws one reward as a framed icon with its amount below and an optional role tag in the corner.
 * All visible parts sit under `root_`, and `show_animation` scales that node and not the item, so
 * the layout around the item stays still. `show_item` fills the parts and may start the animation,
 * which ends by emitting `animation_complete`.
 */
#include "game/assets/ui_res/reward_tip/reward_item.h"

#include <utility>

#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"

namespace game {

RewardItem::RewardItem(bool small)
    : engine::Control(small ? "RewardSmallItem" : "RewardItem"), size_(small ? SMALL_SIZE : SIZE) {
    // The extra 50 below the square hold the label: it starts 4 under the frame and is 46 high. A
    // normal item is thus 190 by 240.
    set_custom_minimum_size({size_, size_ + 50});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    root_ = add_new<engine::Control>("Root");
    root_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The pivot is the centre of the square frame and not of the whole item, so the pop closes in
    // on the icon.
    root_->set_pivot_offset({size_ / 2, size_ / 2});
    root_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* frame = root_->add_new<engine::PanelContainer>("Frame");
    frame->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 10));
    frame->set_size({size_, size_});
    frame->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = root_->add_new<engine::TextureRect>("Icon");
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // A margin of 0.12 on each side and a width of 0.76 add up to 1, which centres the icon in the
    // frame.
    icon_->set_position({size_ * 0.12, size_ * 0.12});
    icon_->set_size({size_ * 0.76, size_ * 0.76});
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    role_tag_ = root_->add_new<engine::TextureRect>("RoleTag");
    role_tag_->set_expand(true);
    role_tag_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    role_tag_->set_position({0, 0});
    role_tag_->set_size({size_ * 0.4, size_ * 0.25});
    role_tag_->set_mouse_filter(engine::MouseFilter::IGNORE);
    role_tag_->hide();
    label_ = root_->add_new<engine::Label>("Label");
    // The text is a finished amount, not a translation key.
    label_->set_auto_translate(false);
    label_->add_theme_font_size_override("font_size",
                                         small ? text_size::SMALL_BODY : text_size::DESCRIPTION);
    label_->add_theme_color_override("font_color", panel_look::TEXT);
    label_->set_align(engine::HAlign::CENTER);
    label_->set_position({0, size_ + 4});
    label_->set_size({size_, 46});
}

void RewardItem::show_item(std::shared_ptr<engine::Texture> icon, const std::string& txt, bool anim,
                           int64_t role_quality) {
    icon_->set_texture(std::move(icon));
    label_->set_text("x" + txt);
    // Set on each call, so a cell reused for a row without quality loses the earlier tag.
    role_tag_->set_visible(role_quality > 0);
    if (role_quality > 0) {
        if (const auto* pictures = service<ResourceManager>(*this))
            role_tag_->set_texture(pictures->get_character_tag_quality_small_icon(role_quality));
    }
    if (anim) show_animation();
}

void RewardItem::show_animation() {
    // The start scale is set before the tween is built, so the content begins at twice its size
    // and ends at 1.
    root_->set_scale({POP_FROM, POP_FROM});
    auto tween = root_->create_tween();
    // BACK with OUT overshoots the end value a little, so the content dips just below its full
    // size before it settles.
    tween->set_trans(engine::TransitionType::BACK).set_ease(engine::EaseType::OUT);
    auto* root = root_;
    tween->tween_property<engine::Vector2>(
        root, [root] { return root->get_scale(); },
        [root](const engine::Vector2& s) { root->set_scale(s); }, engine::Vector2{1, 1},
        POP_SECONDS);
    tween->tween_callback([this] { animation_complete.emit(); }, this);
}

}  // namespace game
