#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/items/shop_offer.h"

namespace engine {
class BoxContainer;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class ShopItem;

// One of the gold challenge's start picks ("UI/StartItemsUI"), hidden between picks: three
// item offers drawn for a wave number with the challenge's tier weights, each on a shop card
// with a Choose button. When the first offer is a RARE or better item all three show on the
// large cards (full-width rows), otherwise on the normal cards side by side. The chosen item
// joins the run, then `item_choose` answers once per showing.
class PanelStartItems : public engine::Control {
public:
    static constexpr int NB_OFFERS = 3;
    static constexpr double NORMAL_CARD_WIDTH = 320;
    static constexpr double LARGE_CARD_WIDTH = 900;

    PanelStartItems();

    std::vector<ShopOffer> _shop_items;

    void show_item_options(int64_t wave_num);

    // What a card's Choose does.
    void on_choose_button_pressed(ShopItem* card);

    engine::Signal<std::shared_ptr<ItemParentData>> item_choose;

    ShopItem* normal_card(size_t index) const { return normal_.at(index); }
    ShopItem* large_card(size_t index) const { return large_.at(index); }
    bool shows_large_cards() const;
    // The cards on show, in offer order.
    std::vector<ShopItem*> visible_cards() const;

protected:
    void _ready() override;

private:
    engine::PanelContainer* board_ = nullptr;
    engine::BoxContainer* normal_row_ = nullptr;
    engine::BoxContainer* large_column_ = nullptr;
    std::array<ShopItem*, NB_OFFERS> normal_{};
    std::array<ShopItem*, NB_OFFERS> large_{};
    bool waiting_choice_ = false;
};

}  // namespace game
