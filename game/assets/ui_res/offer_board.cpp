/*
 * Builds the common frame of an offer and hands back plain pointers to the parts a panel has to
 * fill. The nodes hang in the tree under `panel`, so the pointers are good only while they do.
 * Title, price and rewards start empty, and neither button is connected here: the panel does both.
 */
#include "game/assets/ui_res/offer_board.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

OfferBoard add_offer_board(engine::Control& panel, double width) {
    const PanelBoard parts = add_centred_board(panel, {.width = width});
    OfferBoard offer;
    offer.board = parts.board;
    offer.column = parts.column;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    offer.title = add_board_label(header, "Title", text_size::TITLE_SMALL, panel_look::ACCENT);
    // The title takes all spare width, which pushes the close widget to the far end, and a long
    // title wraps instead of widening the header.
    offer.title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    offer.title->set_autowrap(true);
    offer.close = header->add_new<PanelClose>();
    offer.close->close_handler_from_parent = true;
    offer.rewards = parts.column->add_new<engine::HBoxContainer>("Rewards");
    offer.rewards->set_alignment(engine::BoxContainer::Alignment::CENTER);
    offer.rewards->add_theme_constant_override("separation", 16);
    offer.buy = parts.column->add_new<MyMenuButton>("BuyButton");
    offer.buy->set_custom_minimum_size({0, 120});
    offer.buy->add_theme_font_size_override("font_size", text_size::ACTION);
    offer.buy->add_theme_stylebox_override("normal", panel_look::board(panel_look::ACCENT, 20));
    offer.buy->add_theme_color_override("font_color", panel_look::OUTLINE);
    return offer;
}

void show_offer_rewards(engine::HBoxContainer* row, const RewardEntries& rewards) {
    // The old cells are only queued for freeing, so for a moment the row can hold them beside the
    // new ones.
    for (engine::Node* child : row->get_children()) child->queue_free();
    reward_cells::add_cells(*row, rewards, true, false);
}

}  // namespace game
