#include "game/ui/hud/ui_counters.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_look.h"

namespace game {

namespace {
constexpr const char* BOLT_ICON = "res://ui/hud/bolt.svg";
constexpr const char* TOKEN_ICON = "res://ui/hud/token.svg";
constexpr const char* BONUS_ICON = "res://ui/hud/bonus_bolts.svg";
}  // namespace

UICounter::UICounter(std::string name, std::string icon_path)
    : engine::HBoxContainer(std::move(name)), icon_path_(std::move(icon_path)) {
    add_theme_constant_override("separation", 12);
    icon_ = add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    marker_ = icon_->add_new<engine::Control>("Position");
    marker_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    marker_->set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = add_new<engine::Label>("Value", "0");
    label_->set_auto_translate(false);
    label_->add_theme_font_size_override("font_size", 48);
    label_->add_theme_color_override("font_color", panel_look::TEXT);
    label_->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    label_->add_theme_constant_override("outline_size", 8);
    label_->set_valign(engine::VAlign::CENTER);
}

void UICounter::_ready() { icon_->set_texture(engine_of(*this).textures().load(icon_path_)); }

void UICounter::set_value(int64_t value) { label_->set_text(std::to_string(value)); }

UIGold::UIGold() : UICounter("UIGold", BOLT_ICON) {}

UIGoldCoin::UIGoldCoin() : UICounter("UIGoldCoin", TOKEN_ICON) {}

UIBonusold::UIBonusold() : UICounter("UIBonusGold", BONUS_ICON) {}

}  // namespace game
