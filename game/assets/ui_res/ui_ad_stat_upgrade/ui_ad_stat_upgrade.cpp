/*
 * Adds the two upgrade cards to the offer that AdTierUpOffer builds, with the picked tier on the
 * left, an arrow, and the next tier on the right. The base gets the texts, sizes and button names;
 * open only fills the cards from the message.
 */
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"

#include "engine/ui/box_container.h"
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

UiAdStatUpgrade::UiAdStatUpgrade()
    : AdTierUpOffer(NAME, AdManager::AD_STAT_UPGRADE,
                    {.title_key = "AD_STAT_TITLE",
                     .description_key = "AD_STAT_DESC",
                     .width = BOARD_WIDTH,
                     .separation = 28,
                     .ad_button_name = "AdPowerUpButton",
                     .refuse_button_name = "NoButton"}) {
    auto* cards = add_row_under_header("Cards");
    cards->add_theme_constant_override("separation", 24);
    // The row owns the card; current_card_ is just a pointer to it for open to fill.
    current_card_ = cards->add_child(std::make_unique<UpgradeUI>("CurrentUpgrade"));
    current_card_->set_custom_minimum_size({CARD_WIDTH, 0});
    auto* arrow = cards->add_new<engine::Label>("Arrow");
    arrow->set_text(">");
    arrow->add_theme_font_size_override("font_size", text_size::DISPLAY);
    arrow->add_theme_color_override("font_color", panel_look::ACCENT);
    // Keeps the arrow at its own height in the middle of the row, beside the taller cards.
    arrow->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    next_card_ = cards->add_child(std::make_unique<UpgradeUI>("NextUpgrade"));
    next_card_->set_custom_minimum_size({CARD_WIDTH, 0});
}

void UiAdStatUpgrade::open(const engine::Dictionary& msg) {
    if (msg.has("current")) current_upgrade = msg.get("current").as<UpgradeData>();
    if (msg.has("next")) next_upgrade = msg.get("next").as<UpgradeData>();
    // Both tiers are needed before either card is drawn, so half a message never shows a lone
    // card. A key absent from the message leaves its earlier upgrade in place, and that one still
    // counts here.
    if (!current_upgrade || !next_upgrade) return;
    current_card_->set_upgrade(current_upgrade, false);
    next_card_->set_upgrade(next_upgrade, false);
}

}  // namespace game
