#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace game {

// The month cards: their perks while they run, their purchase's grant and their end after thirty
// days. Their days and collections are kept in the other data's month card record; the perks
// are put in force again at every launch by the title screen. App starts it (`month_cards_init`,
// with the purchases) and ends the cards whose days are over at every global tick.
class MonthCards : public engine::Node {
public:
    // What a card's purchase grants, and its crystals a day.
    static constexpr int64_t MONTH_CARD_1_DIAMOND = 500;
    static constexpr int64_t MONTH_CARD_2_DIAMOND = 1200;
    static constexpr int64_t MONTH_CARD_1_PER_DAY = 150;
    static constexpr int64_t MONTH_CARD_2_PER_DAY = 300;
    // The advanced card's extra power.
    static constexpr int64_t MONTH_CARD_2_POWER = 20;

    MonthCards() : engine::Node("MonthCards") {}

    // Start-up step: takes the store's month cards, when there is a store.
    void month_cards_init();

    std::vector<std::string> month_card_iapids;          // given by the store
    std::vector<std::string> current_enable_monthcards;  // one entry per enabling, this launch
    // Whether the title screen has re-applied the running cards in this launch.
    bool is_month_card_check_once = false;
    // The cards' patrol perks, read by the patrol: quick patrols a day beyond the free ones
    // and the income's percentage on top.
    int64_t month_card_quick_partrol_count = 0;
    int64_t month_card_partrol_income_percent = 0;
    // Puts a card's perks in force for this launch: the first card one more quick patrol a day
    // and 5 % patrol income; the advanced card three more, 10 %, 20 more maximum power and
    // rewarded placements paid without an ad. With `is_purchase` the card is also opened now
    // and its crystals granted (saved).
    void enable_monthcard(const std::string& iap_id, bool is_purchase);
    int64_t get_month_reward_perday(std::string_view iap_id) const;
    // Ends every enabled card whose thirty days are over.
    void check_monthcard_finished();
    // Takes one enabling of the card back with its perks and tells the player; nothing for a
    // card not enabled.
    void monthcard_finished(const std::string& iap_id);
};

}  // namespace game
