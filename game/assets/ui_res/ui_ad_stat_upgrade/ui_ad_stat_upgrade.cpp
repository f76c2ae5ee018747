#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"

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
#include "game/ui/menus/upgrades/upgrade_ui.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 1000;
constexpr double CARD_WIDTH = 440;
}  // namespace

engine::BaseButton* UiAdStatUpgrade::close_control() const { return refuse_button_; }

UiAdStatUpgrade::UiAdStatUpgrade() : AdTierUpOffer(NAME, AdManager::AD_STAT_UPGRADE) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_ = centre->add_new<engine::PanelContainer>("Background");
    background_->add_theme_stylebox_override("panel", panel_look::board());
    background_->set_custom_minimum_size({BOARD_WIDTH, 0});
    auto* column = background_->add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 28);
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = header->add_new<engine::Label>("Title", "AD_STAT_TITLE");
    title->add_theme_font_size_override("font_size", 54);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    auto* cards = column->add_new<engine::HBoxContainer>("Cards");
    cards->add_theme_constant_override("separation", 24);
    current_card_ = cards->add_child(std::make_unique<UpgradeUI>("CurrentUpgrade"));
    current_card_->set_custom_minimum_size({CARD_WIDTH, 0});
    auto* arrow = cards->add_new<engine::Label>("Arrow");
    arrow->set_text(">");
    arrow->add_theme_font_size_override("font_size", 64);
    arrow->add_theme_color_override("font_color", panel_look::ACCENT);
    arrow->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    next_card_ = cards->add_child(std::make_unique<UpgradeUI>("NextUpgrade"));
    next_card_->set_custom_minimum_size({CARD_WIDTH, 0});
    description_ = column->add_new<engine::RichTextLabel>("Description");
    description_->set_fit_content_height(true);
    description_->add_theme_font_size_override("normal_font_size", 38);
    ad_button_ = column->add_child(std::make_unique<MyMenuButton>("AdPowerUpButton"));
    ad_button_->set_custom_minimum_size({0, 120});
    ad_button_->add_theme_font_size_override("font_size", 44);
    refuse_button_ =
        column->add_child(std::make_unique<MyMenuButton>("NoButton", "OFFER_NO_THANKS"));
    refuse_button_->set_custom_minimum_size({0, 90});
    refuse_button_->add_theme_font_size_override("font_size", 36);
}

void UiAdStatUpgrade::_ready() {
    ad_button_->pressed.connect(this, &UiAdStatUpgrade::_on_AdPowerUpButton_pressed);
    refuse_button_->pressed.connect(this, &UiAdStatUpgrade::_on_no_pressed);
    close_->close_event.connect(this, [this](const std::string&) { _on_no_pressed(); });
    description_->set_text(tr("AD_STAT_DESC"));
    ad_button_->set_text(tr("MENU_POWER_UP"));
    start_offer(background_);
}

void UiAdStatUpgrade::open(const engine::Dictionary& msg) {
    if (msg.has("current")) current_upgrade = msg.get("current").as<UpgradeData>();
    if (msg.has("next")) next_upgrade = msg.get("next").as<UpgradeData>();
    if (!current_upgrade || !next_upgrade) return;
    current_card_->set_upgrade(current_upgrade, false);
    next_card_->set_upgrade(next_upgrade, false);
}

void UiAdStatUpgrade::_on_AdPowerUpButton_pressed() { show_ad(); }

void UiAdStatUpgrade::_on_no_pressed() { answer(false); }

}  // namespace game
