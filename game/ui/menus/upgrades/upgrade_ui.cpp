/*
 * Builds one upgrade card and turns taps on it into signals carrying the upgrade it currently
 * holds. set_upgrade() and set_upgrade2() both go through fill(), which stores the upgrade and
 * restyles the card for its tier; only the first also decides which button is active. The card
 * never applies an upgrade itself: whoever listens to its signals does.
 */
#include "game/ui/menus/upgrades/upgrade_ui.h"

#include <utility>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_description.h"

namespace game {

namespace {
constexpr double FRAME_MARGIN = 22;
}

UpgradeUI::UpgradeUI(std::string name) : engine::PanelContainer(std::move(name)) {
    set_custom_minimum_size({WIDTH, 0});
    // Each card owns its frame style and keeps the pointer, so fill() can restyle it for a new
    // tier without altering the other cards.
    frame_ = std::make_shared<engine::StyleBoxTexture>();
    frame_->set_texture_margin_all(FRAME_MARGIN);
    // The content margin is 22 - 8 = 14, so the inner board reaches 8 units over the frame's
    // border.
    frame_->set_content_margin_all(FRAME_MARGIN - 8);
    add_theme_stylebox_override("panel", frame_);
    auto* board = add_new<engine::PanelContainer>("Board");
    board->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 14));
    auto* column = board->add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 12);
    description_ = column->add_child(std::make_unique<ItemDescription>("UpgradeDescription"));
    choose_ = column->add_child(std::make_unique<MyMenuButton>("ClooseButton", "MENU_CHOOSE"));
    choose_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    choose_->add_theme_font_size_override("font_size", text_size::BODY);
    // The upgrade is read when the press happens, so a refilled card emits its new upgrade without
    // being connected again.
    choose_->pressed.connect(this, [this] { choose_button_pressed.emit(upgrade_data); });
    ad_choose_ =
        column->add_child(std::make_unique<MyMenuButton>("AdClooseButton", "MENU_CHOOSE_AD"));
    ad_choose_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    ad_choose_->add_theme_font_size_override("font_size", text_size::LABEL);
    ad_choose_->pressed.connect(this, [this] { ad_choose_button_pressed.emit(upgrade_data); });
    ad_choose_->hide();
    // Over the whole card, drawn last: a tap anywhere on it chooses.
    card_button_ = add_new<engine::TextureButton>("CardButton");
    card_button_->pressed.connect(this, [this] { choose_button_pressed.emit(upgrade_data); });
    card_button_->hide();
}

// Choose and the whole-card button are opposites here, so one of them is shown and the other
// hidden. This also undoes an earlier fresh_upgrade().
void UpgradeUI::set_upgrade(std::shared_ptr<UpgradeData> upgrade, bool show_choose_button) {
    fill(std::move(upgrade));
    choose_->set_visible(show_choose_button);
    card_button_->set_visible(!show_choose_button);
    ad_choose_->hide();
}

void UpgradeUI::set_upgrade2(std::shared_ptr<UpgradeData> upgrade, bool /*show_choose_button*/) {
    fill(std::move(upgrade));
}

// With no catalogue or a null upgrade, the description is still updated but the frame and
// background keep their previous look.
void UpgradeUI::fill(std::shared_ptr<UpgradeData> upgrade) {
    upgrade_data = std::move(upgrade);
    description_->set_item(upgrade_data);
    const auto* catalogue = service<ItemService>(*this);
    if (!catalogue || !upgrade_data) return;
    const int tier = static_cast<int>(upgrade_data->tier);
    catalogue->change_panel_stylebox_from_tier(*frame_, tier);
    const std::string cell = catalogue->get_texture_from_tier(tier, true);
    // The texture comes from the engine reached through the tree, so a card filled outside the
    // tree keeps its old background.
    if (!cell.empty() && is_inside_tree())
        description_->background()->set_texture(engine_of(*this).textures().load(cell));
}

void UpgradeUI::focus() {
    if (choose_->is_visible()) {
        choose_->grab_focus();
    } else {
        card_button_->grab_focus();
    }
}

// Swaps Choose for the ad button until the next set_upgrade(); a refill through set_upgrade2()
// leaves the swap in place.
void UpgradeUI::fresh_upgrade() {
    choose_->hide();
    ad_choose_->show();
}

}  // namespace game
