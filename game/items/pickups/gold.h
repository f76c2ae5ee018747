#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/items/pickups/item.h"

namespace game {

// The scrap bolts' five shapes (the run scene draws one for each gold) and the brass token.
inline constexpr std::array<std::string_view, 5> GOLD_PICTURES = {
    "res://items/pickups/gold_1.svg", "res://items/pickups/gold_2.svg",
    "res://items/pickups/gold_3.svg", "res://items/pickups/gold_4.svg",
    "res://items/pickups/gold_5.svg"};
inline constexpr std::string_view GOLD_COIN_PICTURE = "res://items/pickups/gold_coin.svg";

// A scrap bolt, the run's materials: `value` materials are paid when it is picked up, and
// `boosted` is the multiplier the fight's feedback shows ("x2") when above 1. The run scene
// raises both for bonus gold and lucky doubles.
class Gold : public Item {
public:
    Gold() : Item("Gold") { default_picture = GOLD_PICTURES[0]; }

    int64_t value = 1;
    int64_t boosted = 1;

    void reset_for_reuse() override {
        value = 1;
        boosted = 1;
        Item::reset_for_reuse();
    }
};

// A brass token, the meta game's coins gathered in a run: `value` coins, `boosted` as for gold.
class GoldCoin : public Item {
public:
    GoldCoin() : Item("GoldCoin") { default_picture = GOLD_COIN_PICTURE; }

    int64_t value = 1;
    int64_t boosted = 1;

    void reset_for_reuse() override {
        value = 1;
        boosted = 1;
        Item::reset_for_reuse();
    }
};

}  // namespace game
