#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 820;
}

engine::BaseButton* UiAdWeaponUpgrade::close_control() const { return close_button_; }

UiAdWeaponUpgrade::UiAdWeaponUpgrade() : AdTierUpOffer(NAME, AdManager::AD_UPGRADE_WEAPON) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_ = centre->add_new<engine::PanelContainer>("Background");
    background_->add_theme_stylebox_override("panel", panel_look::board());
    background_->set_custom_minimum_size({BOARD_WIDTH, 0});
    auto* column = background_->add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 30);
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = header->add_new<engine::Label>("Title", "AD_WEAPON_TITLE");
    title->add_theme_font_size_override("font_size", 54);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    description_ = column->add_new<engine::RichTextLabel>("Description");
    description_->set_fit_content_height(true);
    description_->add_theme_font_size_override("normal_font_size", 38);
    ad_button_ = column->add_child(std::make_unique<MyMenuButton>("AdButton"));
    ad_button_->set_custom_minimum_size({0, 120});
    ad_button_->add_theme_font_size_override("font_size", 44);
    close_button_ =
        column->add_child(std::make_unique<MyMenuButton>("CloseButton", "OFFER_NO_THANKS"));
    close_button_->set_custom_minimum_size({0, 90});
    close_button_->add_theme_font_size_override("font_size", 36);
}

void UiAdWeaponUpgrade::_ready() {
    ad_button_->pressed.connect(this, &UiAdWeaponUpgrade::_on_AdButton_pressed);
    close_button_->pressed.connect(this, &UiAdWeaponUpgrade::_on_CloseButton_pressed);
    close_->close_event.connect(this, [this](const std::string&) { _on_CloseButton_pressed(); });
    description_->set_text(tr("AD_WEAPON_DESC"));
    ad_button_->set_text(tr("MENU_POWER_UP"));
    start_offer(background_);
}

void UiAdWeaponUpgrade::_on_AdButton_pressed() { show_ad(); }

void UiAdWeaponUpgrade::_on_CloseButton_pressed() { answer(false); }

}  // namespace game
