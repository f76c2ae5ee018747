#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class MyMenuButton;
struct GameDRGoldIap;
struct GameDRIap;
struct RoleOffer;

// The three kinds of cell of the currency shop, each a small board whose button emits
// `on_buy_click` with the cell; the page decides what a press buys.

// A diamond row: its diamonds, its price (or "free" for the advert row) and the first purchase's
// double mark.
class ItemDiamondBuy : public engine::PanelContainer {
public:
    ItemDiamondBuy(const GameDRIap& row, const char* icon);

    const GameDRIap* config_diamond = nullptr;
    bool is_ad = false;
    bool is_double = false;

    void set_double(bool doubled);
    // The advert row's free uses left today: a count, or "free" used up with the button off.
    void set_free_count(int64_t left);
    MyMenuButton* button() const { return button_; }
    engine::Label* double_label() const { return double_; }

    engine::Signal<ItemDiamondBuy*> on_buy_click;

protected:
    void _ready() override;

private:
    engine::TextureRect* icon_ = nullptr;
    engine::Label* double_ = nullptr;
    engine::TextureRect* red_point_ = nullptr;
    MyMenuButton* button_ = nullptr;
    const char* icon_path_;
};

// A gold row: its gold and either its diamond price or, while free, the advert mark.
class ItemGoldBuy : public engine::PanelContainer {
public:
    explicit ItemGoldBuy(const GameDRGoldIap& row);

    const GameDRGoldIap* config_gold = nullptr;
    bool is_ad = false;

    void set_ad(bool free_by_ad);
    MyMenuButton* button() const { return button_; }

    engine::Signal<ItemGoldBuy*> on_buy_click;

protected:
    void _ready() override;

private:
    engine::TextureRect* icon_ = nullptr;
    MyMenuButton* button_ = nullptr;
};

// An offer of a character's pieces: the character, the pieces and their price, or sold out.
class ItemRoleBuy : public engine::PanelContainer {
public:
    explicit ItemRoleBuy(int64_t place);

    int64_t place = 0;
    void set_offer(const RoleOffer& offer);
    MyMenuButton* button() const { return button_; }
    engine::Label* name_label() const { return name_; }

    engine::Signal<ItemRoleBuy*> on_buy_click;

private:
    engine::TextureRect* icon_ = nullptr;
    engine::TextureRect* tag_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* amount_ = nullptr;
    MyMenuButton* button_ = nullptr;
};

}  // namespace game
