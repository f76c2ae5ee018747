#pragma once

#include <cstdint>
#include <memory>

#include "game/items/item_parent_data.h"

namespace game {

// An offer: a content entry and the wave with which it is priced.
struct ShopOffer {
    std::shared_ptr<ItemParentData> item;
    int64_t wave = 0;
};

}  // namespace game
