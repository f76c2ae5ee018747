/*
 * Builds a hidden panel that offers start items and reports the pick through a signal. The
 * constructor makes two sets of cards, _ready connects both to one handler, and show_item_options
 * draws offers into _shop_items and fills one set. A press comes back through
 * on_choose_button_pressed, which closes the round, takes the pick out of _shop_items and emits
 * item_choose. waiting_choice_ ties the two ends together: showing sets it, the first valid choice
 * clears it.
 */
#include "game/UINew/panel_start_items.h"

#include <algorithm>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/shop/shop_item.h"

namespace game {

PanelStartItems::PanelStartItems() : engine::Control("StartItemsUI") {
    const PanelBoard parts =
        add_centred_board(*this, {.separation = 20, .margin = 16, .backdrop = false});
    board_ = parts.board;
    auto* column = parts.column;
    auto* title = column->add_new<engine::Label>("Title", "START_ITEMS_TITLE");
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    normal_row_ = column->add_new<engine::HBoxContainer>("NormalCards");
    normal_row_->add_theme_constant_override("separation", 8);
    large_column_ = column->add_new<engine::VBoxContainer>("LargeCards");
    large_column_->add_theme_constant_override("separation", 16);
    // Index i stands for the same offer slot in both sets, so the layout is switched by container
    // visibility alone.
    for (int i = 0; i < NB_OFFERS; ++i) {
        normal_[i] = normal_row_->add_child(std::make_unique<ShopItem>(i));
        normal_[i]->set_custom_minimum_size({NORMAL_CARD_WIDTH, 0});
        large_[i] = large_column_->add_child(std::make_unique<ShopItem>(i));
        large_[i]->set_custom_minimum_size({LARGE_CARD_WIDTH, 0});
    }
    hide();
}

void PanelStartItems::_ready() {
    set_pivot_offset(get_size() / 2);
    for (ShopItem* card : normal_)
        card->choose_button_pressed.connect(this, &PanelStartItems::on_choose_button_pressed);
    for (ShopItem* card : large_)
        card->choose_button_pressed.connect(this, &PanelStartItems::on_choose_button_pressed);
    hide();
}

bool PanelStartItems::shows_large_cards() const { return large_column_->is_visible(); }

std::vector<ShopItem*> PanelStartItems::visible_cards() const {
    std::vector<ShopItem*> cards;
    for (ShopItem* card : shows_large_cards() ? large_ : normal_) {
        if (card->is_visible()) cards.push_back(card);
    }
    return cards;
}

void PanelStartItems::show_item_options(int64_t wave_num) {
    const auto* catalogue = service<ItemService>(*this);
    _shop_items = catalogue
                      ? catalogue->get_challenge_start_items(wave_num, Tier::LEGENDARY, NB_OFFERS)
                      : std::vector<ShopOffer>{};
    const ItemParentData* first = _shop_items.empty() ? nullptr : _shop_items.front().item.get();
    // The first offer alone picks the layout: a RARE item in front of two lower ones gives large
    // cards, a lower item in front of a RARE one gives normal cards. An empty draw also takes the
    // normal row.
    const bool large = first && first->get_category() == static_cast<int>(Category::ITEM) &&
                       first->tier >= Tier::RARE;
    large_column_->set_visible(large);
    normal_row_->set_visible(!large);
    const auto& cards = large ? large_ : normal_;
    // Cards past the end of the draw are hidden: with two offers, the card at index 2 disappears.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->set_visible(i < _shop_items.size());
        if (i < _shop_items.size())
            cards[i]->set_shop_item_challenge_start(_shop_items[i].item, _shop_items[i].wave);
    }
    waiting_choice_ = true;
    set_scale({0, 0});
    show();
    if (auto* tweens = service<TweenManager>(*this)) {
        set_pivot_offset({0, 0});
        tweens->do_panel_show(this);
    } else {
        // The scale was zeroed for the opening tween, so without a TweenManager the panel would
        // stay collapsed.
        set_scale({1, 1});
    }
    if (!cards.empty()) cards[0]->focus();
}

void PanelStartItems::on_choose_button_pressed(ShopItem* card) {
    if (!waiting_choice_ || !card || !card->item_data) return;
    waiting_choice_ = false;
    // Holds its own reference, so the item outlives the erase below and any refill of the card.
    const std::shared_ptr<ItemParentData> chosen = card->item_data;
    const auto same = std::find_if(_shop_items.begin(), _shop_items.end(), [&](const ShopOffer& o) {
        return o.item && o.item->my_id == chosen->my_id;
    });
    if (same != _shop_items.end()) _shop_items.erase(same);
    // A pick of another category is still emitted, but is not added to the run here.
    if (auto item = std::dynamic_pointer_cast<ItemData>(chosen);
        item && chosen->get_category() == static_cast<int>(Category::ITEM)) {
        if (auto* run = service<RunData>(*this)) run->add_item(item);
    }
    // Hidden before the signal goes out, so a listener that calls show_item_options again leaves
    // the new round on screen.
    hide();
    item_choose.emit(chosen);
}

}  // namespace game
