/*
 * Fills one page with a pack's title, prices and contents and passes a press on its buy button to
 * the store. The constructor builds the fixed layout; show_page() then fills it from a pack row
 * and can be called again for another. The row is kept by pointer, so it must outlive its use by
 * the page. A purchase does not change the page from here: on_buy_pressed() only sends the row's
 * id.
 */
#include "game/assets/ui_res/danger_pack/page_danger_pack.h"

#include <cmath>
#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/currencies.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr const char* FIRST_PACK = "com.morquell.games.kelb.zonepack1";
// The first zone's pack stands on the plain inner board; the others on their zone's colour.
constexpr const char* PLAIN_BACKGROUND = "iap_danger_pack_1";
constexpr engine::Color ZONE_FILL = engine::Color::from_rgba8(92, 58, 64);
constexpr engine::Color PLAIN_FILL = engine::Color::from_rgba8(60, 55, 66);
constexpr engine::Color OLD_PRICE_COLOUR = engine::Color::from_rgba8(150, 140, 150);

}  // namespace

PageDangerPack::PageDangerPack() : engine::PanelContainer("PageDangerPack") {
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 40);
    column->set_alignment(engine::BoxContainer::Alignment::CENTER);
    title_ = add_board_label(column, "Title", text_size::TITLE_LARGE, panel_look::ACCENT);
    title_->set_autowrap(true);
    rewards_ = column->add_new<engine::HBoxContainer>("Rewards");
    rewards_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rewards_->add_theme_constant_override("separation", 24);
    // The price it would cost without the pack, dimmed beside the real one.
    old_price_ = add_board_label(column, "OldPrice", text_size::BODY, OLD_PRICE_COLOUR);
    buy_ = column->add_new<MyMenuButton>("BuyButton");
    buy_->add_theme_font_size_override("font_size", text_size::ACTION);
    buy_->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 12));
    buy_->add_theme_color_override("font_color", panel_look::OUTLINE);
    buy_->set_custom_minimum_size({420, 120});
    buy_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    buy_->pressed.connect(this, &PageDangerPack::on_buy_pressed);
}

// Works out the crossed-out price in whole cents. "$4.99" is 499 cents, and (499 * 120 + 9999) /
// 10000 gives 6, so the text is "6.99".
std::string PageDangerPack::old_price(std::string_view price) {
    if (price.starts_with("$")) price.remove_prefix(1);
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string digits(price);
    char* end = nullptr;
    const double amount = digits.empty() ? 0 : std::strtod(digits.c_str(), &end);
    // The whole text must be a positive number: trailing text such as "4.99 USD" fails here and
    // ends as "0.99".
    const bool number = !digits.empty() && end && *end == '\0' && amount > 0;
    // In cents, so that $5.00 stays 6, not 7.
    const int64_t cents = number ? static_cast<int64_t>(std::llround(amount * 100)) : 0;
    // Adding one less than the divisor makes the integer division round up, while an exact
    // multiple stays as it is: 500 cents give 69999 / 10000 = 6.
    const int64_t whole = (cents * OLD_PRICE_PERCENT + 100 * 100 - 1) / (100 * 100);
    return std::to_string(whole) + ".99";
}

void PageDangerPack::show_page(const GameDRIap& config, size_t indx, bool isGained, double width) {
    _config = &config;
    _isGained = isGained;
    set_custom_minimum_size({width, HEIGHT});
    add_theme_stylebox_override(
        "panel", panel_look::board(config.extral == PLAIN_BACKGROUND ? PLAIN_FILL : ZONE_FILL, 40));
    const auto* text = service<Text>(*this);
    if (text) {
        // The first pack has a title of its own; the others are numbered from 1, so indx 2 puts
        // "3" in the title.
        title_->set_text(config.id == FIRST_PACK
                             ? text->tr("ZONE_GIFT_PACK_TITLE_01")
                             : text->text("ZONE_GIFT_PACK_TITLE", {std::to_string(indx + 1)}));
    }
    const auto* store = service<PuchaseManager>(*this);
    // Without a store service the price text of the row itself is shown.
    buy_->set_text(isGained ? "SOLD OUT" : (store ? store->get_price(config.id) : config.price));
    old_price_->set_text(old_price(config.price));
    // Takes away the cells of an earlier call, so that a second show_page() does not add to them.
    for (engine::Node* old : rewards_->get_children()) old->queue_free();
    const auto* pictures = service<ResourceManager>(*this);
    const auto add = [&](int64_t reward_id, int64_t amount) {
        // A pack without one of the three rewards gets no cell for it, rather than a "0".
        if (amount <= 0) return;
        auto* item = rewards_->add_child(std::make_unique<RewardItem>());
        item->show_item(
            pictures ? pictures->get_rewardIconTexture_by_reward_id(reward_id) : nullptr,
            std::to_string(amount));
    };
    add(Currencies::REWARD_ID_GOLD, config.gold);
    add(Currencies::REWARD_ID_DIAMOND, config.diamond);
    add(RewardManger::REWARD_ID_LOTTERY_KEY, config.pieces);
}

void PageDangerPack::on_buy_pressed() {
    // There is no row before the first show_page(), and a page marked as gained sends no purchase.
    if (!_config || _isGained) return;
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(_config->id);
}

}  // namespace game
