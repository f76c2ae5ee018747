#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/panel_container.h"

namespace engine {
class HBoxContainer;
class Label;
}  // namespace engine

namespace game {

class MyMenuButton;
struct GameDRIap;

// One zone pack on the zone-pack pager: its title, the gold, crystals and lottery keys it holds,
// the price crossed out beside the real one, and the buy button (the store's purchase; the grant
// is the purchase service's).
class PageDangerPack : public engine::PanelContainer {
public:
    static constexpr double HEIGHT = 800;
    // The crossed-out price: the real one times this, rounded up to whole units, plus 0.99.
    static constexpr int64_t OLD_PRICE_PERCENT = 120;

    PageDangerPack();

    // (its row, its place among the unlocked zones' packs from 0, whether it is bought).
    void show_page(const GameDRIap& config, size_t indx, bool isGained, double width);
    void on_buy_pressed();

    // "$4.99" -> "6.99"; a text that is not "$" and a number gives "0.99".
    static std::string old_price(std::string_view price);

    const GameDRIap* config() const { return _config; }
    bool is_gained() const { return _isGained; }
    engine::Label* title() const { return title_; }
    engine::Label* old_price_label() const { return old_price_; }
    engine::HBoxContainer* rewards() const { return rewards_; }
    MyMenuButton* buy_button() const { return buy_; }

private:
    const GameDRIap* _config = nullptr;
    bool _isGained = false;
    engine::Label* title_ = nullptr;
    engine::HBoxContainer* rewards_ = nullptr;
    engine::Label* old_price_ = nullptr;
    MyMenuButton* buy_ = nullptr;
};

}  // namespace game
