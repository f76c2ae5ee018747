#include "game/UINew/panel_start_items.h"

#include "engine/core/waits.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

PanelStartItems::PanelStartItems() : ChoiceBoard("StartItemsUI", "START_ITEMS_TITLE") {}

void PanelStartItems::show_item_options(int64_t wave_num) {
    const auto* catalogue = service<ItemService>(*this);
    offers_ = catalogue ? catalogue->get_challenge_start_items(wave_num, Tier::COMMON, NB_OFFERS)
                        : ItemService::Offers{};
    std::vector<std::shared_ptr<ItemParentData>> entries;
    for (const ShopOffer& offer : offers_) entries.push_back(offer.item);
    show_cards(entries);
    start(take_first_offer());
}

engine::Task<> PanelStartItems::take_first_offer() {
    co_await engine::wait_idle_frame(this);
    const std::shared_ptr<ItemParentData> chosen = offers_.empty() ? nullptr : offers_.front().item;
    if (auto item = std::dynamic_pointer_cast<ItemData>(chosen)) {
        if (auto* run = service<RunData>(*this)) run->add_item(item);
    }
    hide();
    item_choose.emit(chosen);
}

}  // namespace game
