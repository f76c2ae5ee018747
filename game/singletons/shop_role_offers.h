#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

struct GameDRRoleIap;

// One offer of the currency shop's character pieces.
struct RoleOffer {
    const GameDRRoleIap* row = nullptr;
    int64_t reward_num = 0;  // pieces sold
    int64_t price_num = 0;   // diamonds asked
    bool sold_out = false;
};

// The currency shop's three offers of character pieces: three distinct rows of the character
// offer table, replaced every REFRESH_SECONDS or by a rewarded advert. Each offer's amount is drawn
// once, when its rows are drawn, and kept with them in the shop record, so that coming back to
// the title screen shows the same offers; an older record without amounts draws them once and
// keeps them. A plain replacement never draws the last two amounts; a forced one (at the end of
// the cycle or for an advert) draws any amount and gives one place at random one of the last two.
class ShopRoleOffers : public engine::Node {
public:
    static constexpr int64_t OFFER_COUNT = 3;
    static constexpr int64_t REFRESH_SECONDS = 6 * 3600;

    ShopRoleOffers() : engine::Node("ShopRoleOffers") {}

    // Replaces the offers when forced, never drawn, due or empty; else makes sure every offer
    // has its stored amount. Saves what it draws.
    void refresh_role_items(bool force_refresh);
    std::vector<RoleOffer> offers() const;
    // Seconds until the next replacement (0 or below: due).
    int64_t seconds_left(int64_t now) const;
    // Buys the offer at `place` for its diamonds and grants its pieces (the tip shows them):
    // false with the shortage tip, or for an offer sold out.
    bool buy(int64_t place);

    engine::Signal<> offers_changed;

private:
    // An amount index among `n` by the rule of the replacement.
    int64_t draw_index(int64_t n, bool forced, bool high_quality);
};

}  // namespace game
