#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/items/shop_offer.h"

namespace engine {
class Timer;
}

namespace game {

class ShopItem;

// The shop's row of three offer cards: fills them from a list of offers, admits purchases (a
// short guard against a double purchase, and the weapon check) and runs the advert purchase,
// then hands every purchase on to the shop by `shop_item_bought`. It owns its cards.
class ShopItemsContainer : public engine::HBoxContainer {
public:
    static constexpr int NB_CARDS = 3;
    static constexpr double PURCHASE_GUARD = 0.05;
    // The buying hint points at the first card this long after every fill.
    static constexpr double BUY_HINT_DELAY = 0.2;

    ShopItemsContainer();

    // Fills the cards in order; a card without an offer is deactivated. With `is_reroll_free`
    // every unlocked new offer is sold for an advert only.
    void set_shop_items(const std::vector<ShopOffer>& items_data, int64_t ad_collect_count,
                        bool is_reroll_free = false);
    void lock_shop_item_visually(size_t index = 0);
    void unlock_all_shop_items_visually();
    // Prices every active card again (a purchase may change what prices depend on).
    void reload_shop_items_descriptions(int64_t ad_collect_count);
    void update_buttons_color();
    // Focuses an affordable card (the second first) and returns it; none: `focus_lost`.
    ShopItem* focus();
    void enable_shop_buttons_focus();
    void disable_shop_buttons_focus();
    void enable_shop_lock_buttons_focus();
    void disable_shop_lock_buttons_focus();

    // Whether the offer may be taken with the run's weapon slots and rules; a full set of
    // slots says so with a toast.
    bool weapon_check(const ShopItem& card) const;

    const std::vector<ShopItem*>& cards() const { return _shop_items; }
    bool is_delay_active() const { return _is_delay_active; }

    engine::Signal<ShopItem*, bool> shop_item_bought;  // the card, bought by advert
    engine::Signal<> focus_lost;
    engine::Signal<ShopItem*> shop_item_focused;
    engine::Signal<ShopItem*> shop_item_unfocused;
    engine::Signal<ShopItem*> mouse_hovered_category;
    engine::Signal<ShopItem*> mouse_exited_category;

protected:
    void _ready() override;

private:
    void on_buy_button_pressed(ShopItem* card, bool is_ad_send);
    void on_ad_button_pressed(ShopItem* card);
    void on_ad_event(const std::string& place, bool given);
    void on_card_focused(ShopItem* card);

    std::vector<ShopItem*> _shop_items;
    engine::Timer* delay_timer_ = nullptr;
    bool _is_delay_active = false;
    engine::Handle<ShopItem> _current_shop_item;
};

}  // namespace game
