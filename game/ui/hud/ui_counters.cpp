/*
 * Builds a picture with a number beside it and makes the pair jump in size when the number rises.
 * The base class does the drawing and the bounce; each derived class supplies its picture, its
 * scale and, through run_value, the field of the run it reads. _ready takes the first number from
 * there, and later ones come through set_value.
 */
#include "game/ui/hud/ui_counters.h"

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {
constexpr const char* BOLT_ICON = "res://ui/hud/bolt.svg";
constexpr const char* TOKEN_ICON = "res://ui/hud/token.svg";
constexpr const char* BONUS_ICON = "res://ui/hud/bonus_bolts.svg";
}  // namespace

UICounter::UICounter(std::string name, std::string icon_path, double bounce_scale)
    : engine::HBoxContainer(std::move(name)),
      icon_path_(std::move(icon_path)),
      bounce_scale_(bounce_scale) {
    add_theme_constant_override("separation", 12);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // A child of the picture, so it moves with it when the row is laid out anew.
    marker_ = icon_->add_new<engine::Control>("Position");
    marker_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    marker_->set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = add_new<engine::Label>("Value", "0");
    label_->set_auto_translate(false);
    label_->add_theme_font_size_override("font_size", text_size::SUBTITLE);
    label_->add_theme_color_override("font_color", panel_look::TEXT);
    label_->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    label_->add_theme_constant_override("outline_size", 8);
    label_->set_valign(engine::VAlign::CENTER);
    bounce_timer_ = add_new<engine::Timer>("BounceTimer");
    bounce_timer_->one_shot = true;
    bounce_timer_->wait_time = BOUNCE_TIME;
    bounce_timer_->timeout.connect(this, &UICounter::on_bounce_timeout);
}

void UICounter::_ready() {
    icon_->set_texture(engine_of(*this).textures().load(icon_path_));
    // run_value is virtual and cannot be called from the base constructor, where the derived part
    // does not exist yet. Storing the number here without a bounce makes it the base for the next
    // comparison.
    shown_ = run_value();
    label_->set_text(std::to_string(shown_));
}

void UICounter::set_value(int64_t value) {
    label_->set_text(std::to_string(value));
    // From 10, a 15 bounces, a 12 after it does not, and a 13 then does, as each value is compared
    // with the one before.
    if (value > shown_ && is_inside_tree()) bounce();
    shown_ = value;
}

void UICounter::bounce() {
    set_pivot_offset(get_size() / 2);
    // The scale is set, not multiplied, so bounces in quick succession do not add up.
    set_scale({bounce_scale_, bounce_scale_});
    bounce_timer_->start();
}

bool UICounter::is_bouncing() const { return !bounce_timer_->is_stopped(); }

void UICounter::on_bounce_timeout() { set_scale({1, 1}); }

UIGold::UIGold() : UICounter("UIGold", BOLT_ICON, 1.1) {}
int64_t UIGold::run_value() const {
    const auto* run = service<RunData>(*this);
    // Without run data the counter shows 0.
    return run ? run->gold : 0;
}

UIGoldCoin::UIGoldCoin() : UICounter("UIGoldCoin", TOKEN_ICON, 1.1) {}
int64_t UIGoldCoin::run_value() const {
    const auto* run = service<RunData>(*this);
    return run ? run->gold_coin_drop : 0;
}

UIBonusold::UIBonusold() : UICounter("UIBonusGold", BONUS_ICON, 1.2) {}
int64_t UIBonusold::run_value() const {
    const auto* run = service<RunData>(*this);
    return run ? run->bonus_gold : 0;
}

}  // namespace game
