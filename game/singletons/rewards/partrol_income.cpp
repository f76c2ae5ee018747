/*
 * Turns a span of seconds into patrol income at the rates of the player's level and grants it in
 * one go. Gold and experience are scaled over the whole span, while pieces and diamonds come from
 * hourly rolls that each pay a full hour's amount. Both paths go through the same bonus
 * calculation, and the totals are handed to the currency and character services and returned to
 * the caller.
 */
#include "game/singletons/rewards/partrol_income.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/service_access.h"

namespace game {

// A block is a sixth of an hour, hence the division by 6. For 1500 seconds at 600 an hour, 2 whole
// blocks give 200; a 20 percent card and a 10 percent mastery bonus multiply rather than add,
// giving 200 * 1.2 * 1.1 = 264.
double PartrolIncome::calc_reward(int64_t timespan, double amount_per_hour) const {
    // Whole blocks only: a started block pays nothing.
    const int64_t whole_blocks = timespan / BLOCK_SECONDS;
    const auto blocks = static_cast<double>(whole_blocks);
    const auto* cards = service<MonthCards>(app_);
    const int64_t card_percent = cards ? cards->month_card_partrol_income_percent : 0;
    const double card_bonus = static_cast<double>(card_percent) / 100.0;
    const double amount = blocks * amount_per_hour / 6.0 * (1.0 + card_bonus);
    return std::round(amount * (1.0 + 0.01 * mastery_bonus_percent()));
}

double PartrolIncome::mastery_bonus_percent() const {
    return mastery_ ? static_cast<double>(mastery_->get_stat_to_outof_game_effect(MASTERY_STAT))
                    : 0;
}

PartrolIncome::Paid PartrolIncome::task_quick_partrol(int64_t seconds) {
    Paid paid;
    engine::Engine& eng = engine_of(app_);
    const int64_t level = players_.getPlayer().level;
    const GameDRPartrol* row = app_.config() ? app_.config()->DTPartrol.get(level + 1) : nullptr;
    if (seconds <= 0) return paid;
    if (!row) {
        eng.log().error("patrol: no row of game_dtpartrol for player level " +
                        std::to_string(level));
        return paid;
    }
    paid.gold = static_cast<int64_t>(calc_reward(seconds, row->gold));
    // The fifth is taken after rounding and drops its remainder: 264 becomes 52.
    paid.exper = static_cast<int64_t>(calc_reward(seconds, row->exper)) / 5;
    // Rounds up, so one second past an hour already rolls twice.
    const int64_t rolls = (seconds + App::UNIX_HOUR - 1) / App::UNIX_HOUR;
    for (int64_t i = 0; i < rolls; ++i) {
        // One draw decides both rewards: below 20 can pay pieces and diamonds together, 20 to 39
        // pieces alone.
        const int64_t r = eng.rng().randi_range(0, 99);
        if (row->piece > 0 && r < PIECE_CHANCE) {
            paid.pieces += static_cast<int64_t>(calc_reward(App::UNIX_HOUR, row->piece));
        }
        if (row->diamond > 0 && r < DIAMOND_CHANCE) {
            paid.diamond += static_cast<int64_t>(calc_reward(App::UNIX_HOUR, row->diamond));
        }
    }
    auto* currencies = service<Currencies>(app_);
    if (currencies) currencies->add_gold(paid.gold, false);
    if (currencies) currencies->add_exper(paid.exper, false);
    if (auto* characters = service<Characters>(app_)) {
        paid.piece_map = characters->generate_random_pieces(paid.pieces);
        characters->add_random_pieces(paid.piece_map);
    }
    if (currencies) currencies->add_diamond(paid.diamond, false);
    return paid;
}

}  // namespace game
