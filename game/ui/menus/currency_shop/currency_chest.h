#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/singletons/chest_draws.h"

namespace engine {
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

class MyMenuButton;

// A chest of the currency shop: a single and a ten-draw opening for its currency, a daily
// opening for a rewarded advert and its contents panel. It asks the chest service for an opening
// (which pays, draws, grants and saves at once) and hands the opening on with `on_open_chest`;
// the shop shows it. A button whose chest row the tables lack is hidden.
class CurrencyChest : public engine::PanelContainer {
public:
    enum class ChestType { GOLD, DIAMOND };

    CurrencyChest(const char* name, ChestType type);

    ChestType chest_type;
    MyMenuButton* open_button() const { return open_; }
    MyMenuButton* open10_button() const { return open10_; }
    MyMenuButton* ad_button() const { return ad_; }
    MyMenuButton* detail_button() const { return detail_; }
    engine::Label* time_label() const { return time_; }

    // Opens the row `id` paid as `payment`; true when it opened.
    bool open_chest(int64_t id, ChestDraws::Payment payment);

    engine::Signal<ChestOpening> on_open_chest;

protected:
    void _ready() override;
    virtual void on_ad_event(const std::string& place, bool given) = 0;
    virtual void on_tick(int64_t now) = 0;
    // Writes a row's price on a button; hides the button when the row is left out.
    void show_price(MyMenuButton* button, int64_t id);
    int64_t price_of(int64_t id) const;
    engine::VBoxContainer* buttons() const { return buttons_; }

    MyMenuButton* open_ = nullptr;
    MyMenuButton* open10_ = nullptr;
    MyMenuButton* ad_ = nullptr;
    MyMenuButton* detail_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::TextureRect* ad_red_point_ = nullptr;

private:
    engine::TextureRect* icon_ = nullptr;
    engine::VBoxContainer* buttons_ = nullptr;
};

// The gold chest: its advert opening is free again at the 06:00 after it was used.
class GoldChest : public CurrencyChest {
public:
    static constexpr const char* NAME = "GoldChest";
    GoldChest();
    void refresh_btn();

protected:
    void _ready() override;
    void on_ad_event(const std::string& place, bool given) override;
    void on_tick(int64_t now) override;
};

// The diamond chest: its daily advert opening takes the place of the paid single opening until
// used; while the chest offer's free opening waits only the free button shows; the currency
// guide opens it for nothing.
class DiamondChest : public CurrencyChest {
public:
    static constexpr const char* NAME = "DiamondChest";
    DiamondChest();

    void show_chest_open_button(int64_t price);
    void set_one_price(int64_t price);
    // The single-open action, also the currency guide's finger.
    void on_pressed_open_chest1();
    MyMenuButton* free_button() const { return free_; }

protected:
    void _ready() override;
    void on_ad_event(const std::string& place, bool given) override;
    void on_tick(int64_t now) override;

private:
    MyMenuButton* free_ = nullptr;
    int64_t current_price_ = 0;
};

}  // namespace game
