#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/items/shop_offer.h"
#include "game/ui/menus/ingame/choice_board.h"

namespace game {

// One of the gold challenge's start picks ("UI/StartItemsUI", the panel UINew/PanelStartItems):
// three offers drawn for a wave number. Until its cards can be picked it takes the first itself,
// a frame after showing them: an item joins the run, then the panel hides and emits
// `item_choose` with the entry.
class PanelStartItems : public ChoiceBoard {
public:
    static constexpr int NB_OFFERS = 3;

    PanelStartItems();

    void show_item_options(int64_t wave_num);

    const std::vector<ShopOffer>& offers() const { return offers_; }

    engine::Signal<std::shared_ptr<ItemParentData>> item_choose;

private:
    engine::Task<> take_first_offer();

    std::vector<ShopOffer> offers_;
};

}  // namespace game
