#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/ui/box_container.h"
#include "game/items/shop_offer.h"

namespace engine {
class ColorRect;
class PanelContainer;
class StyleBoxTexture;
}  // namespace engine

namespace game {

class ButtonWithIcon;
class ItemDescription;
class MyMenuButton;
class MyTextureButton;

// One offer of the between-wave shop: the item's card, its price on the buy button, an advert
// button that buys it for a rewarded ad, and a lock that keeps the offer over rerolls and into
// the next visit. The shop's row creates three and reuses them for every refill; a bought card
// shrinks away and stays inactive until it is set again. The start-item choice uses the same
// card with a Choose button instead.
//
// The buy button sits in a container right under the card: the buying hint of the tutorial
// reaches the card as the button's grandparent.
class ShopItem : public engine::VBoxContainer {
public:
    // The least width of a card; in the shop's row the three share the row's width.
    static constexpr double WIDTH = 320;
    // A smaller icon than other cards', which leaves the name room for its longer words.
    static constexpr double ICON_SIZE = 96;
    static constexpr double DEACTIVATE_SECONDS = 0.12;
    static constexpr double HP_ICON_SIZE = 64;
    // Under the pay-with-health rule a price is this many times smaller.
    static constexpr double HP_PRICE_DIVISOR = 20;
    static constexpr const char* LOCKED_ICON = "res://ui/panels/locked_icon.svg";
    static constexpr const char* UNLOCKED_ICON = "res://ui/panels/unlocked_icon.svg";
    static constexpr const char* AD_ICON = "res://ui/panels/ad_video.svg";
    static constexpr const char* BOLT_ICON = "res://ui/hud/bolt.svg";

    explicit ShopItem(int p_index = 0);

    int index = 0;  // position in the row; the synergy popup opens left of the third
    std::shared_ptr<ItemParentData> item_data;
    int64_t wave_value = 1;
    int64_t value = 1;  // in the shop's currency
    bool active = true;
    bool locked = false;

    // Shows and prices an offer; with `refresh_dec` (a re-pricing) the lock stays as it is.
    void set_shop_item(std::shared_ptr<ItemParentData> item, int64_t p_wave_value,
                       bool refresh_dec = false, int64_t ad_collect_count = 0);
    // The start-item form: no lock, no price, a Choose button.
    void set_shop_item_challenge_start(std::shared_ptr<ItemParentData> item, int64_t p_wave_value,
                                       bool refresh_dec = false);
    // Ad-only sale: only the advert button, no lock.
    void set_force_ad(bool force_ad);
    bool is_force_ad() const { return force_ad_; }
    // The buttons for the shop's currency as it stands now.
    void update_color();
    void deactivate();
    void activate(bool refresh_dec = false);
    void lock_visually();
    void unlock_visually();
    ShopOffer offer() const { return {item_data, wave_value}; }

    void focus();
    void enable_focus();
    void disable_focus();
    void enable_lock_focus();
    void disable_lock_focus();
    // Where the synergy popup of a weapon card stands beside.
    engine::Vector2 get_category_text_pos() const;

    // What the buy button does; the buying hint runs it on a tap too.
    void _on_BuyButton_pressed();

    engine::Signal<ShopItem*, bool> buy_button_pressed;  // the card, bought by advert
    engine::Signal<ShopItem*> choose_button_pressed;
    engine::Signal<ShopItem*> ad_button_pressed;
    engine::Signal<ShopItem*> shop_item_deactivated;
    engine::Signal<ShopItem*> shop_item_activated;
    engine::Signal<ShopItem*> shop_item_focused;
    engine::Signal<ShopItem*> shop_item_unfocused;
    engine::Signal<ShopItem*> mouse_hovered_category;
    engine::Signal<ShopItem*> mouse_exited_category;

    ItemDescription* description() const { return description_; }
    engine::PanelContainer* background() const { return background_; }
    ButtonWithIcon* buy_button() const { return buy_; }
    engine::HBoxContainer* ad_container() const { return ad_container_; }
    MyMenuButton* ad_button() const { return ad_; }
    MyMenuButton* choose_button() const { return choose_; }
    MyTextureButton* lock_button() const { return lock_; }
    engine::ColorRect* lock_light() const { return lock_light_; }

protected:
    void _ready() override;

private:
    void show_ad_button();
    void on_lock_toggled(bool pressed);
    void show_lock(bool is_locked);
    void set_tier_background();
    // The text's size and the card's height for the offer's text (see shop_item.cpp).
    void fit_body();

    engine::PanelContainer* background_ = nullptr;
    engine::ColorRect* lock_light_ = nullptr;
    ItemDescription* description_ = nullptr;
    engine::HBoxContainer* buy_container_ = nullptr;
    ButtonWithIcon* buy_ = nullptr;
    engine::HBoxContainer* ad_container_ = nullptr;
    MyMenuButton* ad_ = nullptr;
    MyMenuButton* choose_ = nullptr;
    MyTextureButton* lock_ = nullptr;
    std::shared_ptr<engine::StyleBoxTexture> frame_;
    std::shared_ptr<engine::Tween> tween_;
    bool force_ad_ = false;
    int64_t ad_collect_count_ = 0;
    bool gold_connected_ = false;
    bool fitting_body_ = false;
};

}  // namespace game
