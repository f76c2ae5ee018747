/*
 * Builds the boards that the currency shop lays out in its grids and writes their changing texts.
 * Each constructor stacks its children in one column through the shared helpers and keeps plain
 * pointers to those needed later, while the node tree holds the children. A press only emits the
 * cell itself, so no cell takes diamonds or grants anything. The page drives the cells from
 * outside: it calls their setters when its own state changes, and a cell goes on showing what was
 * last written until the next call.
 */
#include "game/ui/menus/currency_shop/currency_shop_cells.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shop_role_offers.h"
#include "game/singletons/text.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double CELL_WIDTH = 300;
constexpr double ICON_SIZE = 120;
constexpr const char* RED_DOT = "res://ui/panels/red_dot.svg";
constexpr const char* GOLD_ICON = "res://ui/rewards/icon_gold.svg";

// Gives the cell its board look and returns the column that the other helpers fill; children
// appear from top to bottom in the order they are added. The minimum height of 0 leaves the height
// to the contents, so only the width is fixed.
engine::VBoxContainer* cell_column(engine::PanelContainer& cell) {
    cell.add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 16));
    cell.set_custom_minimum_size({CELL_WIDTH, 0});
    auto* column = cell.add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 10);
    return column;
}

engine::TextureRect* cell_icon(engine::Node* parent) {
    auto* icon = parent->add_new<engine::TextureRect>("Icon");
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    // Expanding frees the picture from its texture's own size, so the 120 by 120 minimum set above
    // governs the layout, and the stretch mode keeps the proportions inside that square.
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    return icon;
}

engine::Label* cell_label(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    // The callers write finished texts such as "x100" or words already looked up, so the label
    // must not treat them as translation keys.
    label->set_auto_translate(false);
    label->set_align(engine::HAlign::CENTER);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

MyMenuButton* cell_button(engine::Node* parent) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>("Button"));
    button->set_custom_minimum_size({0, 84});
    button->add_theme_font_size_override("font_size", text_size::LABEL);
    return button;
}

// Looks the key up through the engine that the node belongs to, so a caller that may still be
// outside the tree has to check that first, as `ItemGoldBuy::set_ad` does.
std::string translated(const engine::Node& node, const char* key) {
    return engine_of(node).translation().tr(key);
}

}  // namespace

// ---- diamonds --------------------------------------------------------------------------------

ItemDiamondBuy::ItemDiamondBuy(const GameDRIap& row, const char* icon)
    : engine::PanelContainer("ItemDiamondBuy"),
      config_diamond(&row),
      is_ad(row.buyType == static_cast<int64_t>(Gameget_type::AD)),
      icon_path_(icon) {
    // The cell keeps the address of `row` and the `icon` pointer instead of copies, so both must
    // outlive it. `is_ad` is settled here once from the row's buy type, unlike the gold cell's,
    // which changes as the page redraws.
    auto* column = cell_column(*this);
    icon_ = cell_icon(column);
    cell_label(column, "LabelAmount", text_size::SUBTITLE)
        ->set_text("x" + std::to_string(row.diamond));
    double_ = cell_label(column, "LabelDouble", text_size::TAG);
    double_->add_theme_color_override("font_color", panel_look::ACCENT);
    double_->set_autowrap(true);
    double_->hide();
    button_ = cell_button(column);
    button_->set_text(row.price);
    red_point_ = button_->add_new<engine::TextureRect>("RedPoint");
    red_point_->set_custom_minimum_size({36, 36});
    red_point_->set_expand(true);
    red_point_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // This is only the starting state: `set_free_count` later ties the point to the uses left.
    red_point_->set_visible(is_ad);
    button_->pressed.connect(this, [this] { on_buy_click.emit(this); });
}

// The textures wait until here because the constructor runs before the cell has been added to a
// parent, and the loader is reached through the engine.
void ItemDiamondBuy::_ready() {
    icon_->set_texture(engine_of(*this).textures().load(icon_path_));
    red_point_->set_texture(engine_of(*this).textures().load(RED_DOT));
}

void ItemDiamondBuy::set_double(bool doubled) {
    // The advert row refuses the mark even when the caller asks for it, which agrees with the page
    // granting its advert diamonds undoubled.
    is_double = doubled && !is_ad;
    // The text is handed the row's plain amount, not twice that amount: a row of 60 passes "60".
    // Without the text service the label keeps its earlier text, but its visibility is still
    // updated below.
    if (const auto* text = service<Text>(*this); text && is_double)
        double_->set_text(text->text("SHOP_DOUBLE", {std::to_string(config_diamond->diamond)}));
    double_->set_visible(is_double);
}

// With `left` at 2 the button shows the count text for "2", can be pressed and carries the red
// point; at 0 or below it shows the plain free text, is disabled and loses the point.
void ItemDiamondBuy::set_free_count(int64_t left) {
    const auto* text = service<Text>(*this);
    if (left > 0) {
        button_->set_text(text ? text->text("MENU_FREE_COUNT", {std::to_string(left)}) : "");
    } else {
        button_->set_text(translated(*this, "MENU_FREE"));
    }
    button_->set_disabled(left <= 0);
    red_point_->set_visible(left > 0);
}

// ---- gold ------------------------------------------------------------------------------------

ItemGoldBuy::ItemGoldBuy(const GameDRGoldIap& row)
    : engine::PanelContainer("ItemGoldBuy"), config_gold(&row) {
    auto* column = cell_column(*this);
    icon_ = cell_icon(column);
    cell_label(column, "LabelAmount", text_size::SUBTITLE)
        ->set_text("x" + std::to_string(row.gold));
    button_ = cell_button(column);
    button_->pressed.connect(this, [this] { on_buy_click.emit(this); });
    // Puts the price on the button from the start. The cell is not in the tree yet, so a price of
    // 50 gives "50 " without the currency word, and the page's redraw writes the full text later.
    set_ad(false);
}

void ItemGoldBuy::_ready() { icon_->set_texture(engine_of(*this).textures().load(GOLD_ICON)); }

// Switches the same cell between advert and paid. `is_ad` is also what the page reads on a press,
// so the text shown and the action taken change together.
void ItemGoldBuy::set_ad(bool free_by_ad) {
    is_ad = free_by_ad;
    if (is_ad) {
        button_->set_text(is_inside_tree() ? translated(*this, "MENU_FREE") : "");
    } else {
        button_->set_text(std::to_string(config_gold->price) + " " +
                          (is_inside_tree() ? translated(*this, "SHOP_CRYSTALS") : ""));
    }
}

// ---- character pieces ------------------------------------------------------------------------

ItemRoleBuy::ItemRoleBuy(int64_t offer_place)
    : engine::PanelContainer("ItemRoleBuy"), place(offer_place) {
    // `place` is the cell's fixed position among the offers. It is what the page passes on to buy,
    // so it has to match the index whose offer is shown here.
    auto* column = cell_column(*this);
    auto* pictures = column->add_new<engine::HBoxContainer>("Pictures");
    pictures->set_alignment(engine::BoxContainer::Alignment::CENTER);
    pictures->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = cell_icon(pictures);
    tag_ = pictures->add_new<engine::TextureRect>("RoleTag");
    tag_->set_custom_minimum_size({48, 48});
    tag_->set_expand(true);
    tag_->set_mouse_filter(engine::MouseFilter::IGNORE);
    name_ = cell_label(column, "LabelName", text_size::CAPTION);
    name_->set_autowrap(true);
    amount_ = cell_label(column, "LabelAmount", text_size::SUBTITLE);
    button_ = cell_button(column);
    button_->pressed.connect(this, [this] { on_buy_click.emit(this); });
}

void ItemRoleBuy::set_offer(const RoleOffer& offer) {
    // An offer without a row means an empty place. Returning here also protects the code below,
    // which reads `offer.row` without another check.
    if (!offer.row) {
        hide();
        return;
    }
    // Undoes an earlier `hide`, since the same cell is reused when the offers change.
    show();
    const auto* pictures = service<ResourceManager>(*this);
    const auto* rewards = service<RewardManger>(*this);
    const auto* characters = service<Characters>(*this);
    const ItemRewardItem* reward = rewards ? rewards->get_reward(offer.row->rewardid) : nullptr;
    icon_->set_texture(pictures ? pictures->get_rewardIconTexture_by_reward_id(offer.row->rewardid)
                                : nullptr);
    name_->set_text(reward ? engine_of(*this).translation().tr(
                                 ResourceManager::get_rewardNameI8n_by_rewardItem(*reward))
                           : "");
    // A quality of 0 stands for no tag: it results when the character service is absent, and the
    // tag's texture is then cleared so that none remains from the previous offer.
    const int64_t quality =
        characters ? characters->get_character_role_quality(offer.row->rewardid) : 0;
    tag_->set_texture(pictures && quality > 0
                          ? pictures->get_character_tag_quality_small_icon(quality)
                          : nullptr);
    amount_->set_text("x" + std::to_string(offer.reward_num));
    button_->set_text(offer.sold_out ? translated(*this, "SHOP_SOLD_OUT")
                                     : std::to_string(offer.price_num) + " " +
                                           translated(*this, "SHOP_CRYSTALS"));
    // Set on each call rather than only when sold out, so a new offer in this place makes the
    // button usable again.
    button_->set_disabled(offer.sold_out);
}

}  // namespace game
