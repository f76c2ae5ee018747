#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/rewards/reward_entry.h"

namespace game {

// One chest opening as the reward panels show it: the chest row, what was drawn (every entry
// already granted and saved) in draw order, and whether the diamond box shows.
struct ChestOpening {
    const GameDRShopChest* row = nullptr;
    RewardEntries rewards;
    bool diamond_luck = false;
};

// The currency shop's chests: the single and ten-draw openings of the gold and diamond chests,
// drawn by the weights of their rows. An opening is paid, drawn, granted and saved in one call,
// before any reveal, and reported as "CHEST_OPEN"; the panels only show what it returns.
//
// Rules of a draw: weights are whole numbers and a roulette over the working list of the
// opening (a weight set to 0 counts for the rest of that opening only); an amount is min + u x
// (max - min) cut toward zero. A single diamond opening gives a character with the chance of
// the percent table's row for the count of single diamond openings since the last character
// (the last row when the count outgrows the table). A ten-draw of the diamond chest starts with
// a character, gives no second one and diamonds at most once; no character gets pieces from more
// than three random-pieces draws of one ten-draw. While the chest offer's free opening waits, a
// single opening's random-pieces draw gives 40 pieces of FREE_OPENING_CHARACTER and uses it up;
// the free opening itself uses it up whatever it draws.
class ChestDraws : public engine::Node {
public:
    static constexpr int64_t GOLD_SINGLE = 101;
    static constexpr int64_t GOLD_TEN = 110;
    static constexpr int64_t DIAMOND_SINGLE = 201;
    static constexpr int64_t DIAMOND_TEN = 210;
    // The character the free opening's pieces (and the currency guide's chest) are of.
    static constexpr int64_t FREE_OPENING_CHARACTER = 10004;
    // Draws of random pieces that may name one character in one ten-draw.
    static constexpr int64_t MAX_PIECE_DRAWS_PER_CHARACTER = 3;

    // How an opening is paid for.
    enum class Payment {
        PRICE,       // the row's price in its currency (the tip when short)
        GRANTED,     // an advert's opening, paid by the advert
        FREE_OFFER,  // the chest offer's one free diamond opening
        GUIDE,       // the currency guide's free diamond opening
    };

    ChestDraws() : engine::Node("ChestDraws") {}

    // The chest row of `id`; null when the table lacks it or its opening count is neither 1 nor
    // 10 (such a row was named by one error line at start-up).
    const GameDRShopChest* chest_row(int64_t id) const;
    // Whether the row's price can be paid now, asked without paying and without a tip.
    bool can_pay(const GameDRShopChest& row) const;
    // Pays and opens the chest row `id`: nothing (with the currency's tip) when the price cannot
    // be paid, the row is left out, or a free opening is not there.
    std::optional<ChestOpening> open(int64_t id, Payment payment);

    // ---- the draws themselves (public for the tests; `open` runs them)
    // Draws and grants one single opening of `row`, unpaid and unreported.
    RewardEntries draw_single(const GameDRShopChest& row, bool guide);
    // `named`: random-pieces draws already counted per character in this opening.
    RewardEntries draw_ten(const GameDRShopChest& row, std::map<int64_t, int64_t> named = {});
    // The percent of the percent table for `count` (its last row past its end; 0 without rows).
    int64_t character_percent(int64_t count) const;

    // The chest offer's free opening was used up.
    engine::Signal<> free_opening_used;

protected:
    void _ready() override;

private:
    struct WorkingList {
        std::vector<Chest_reward> entries;
        int64_t total() const;
        void clear_weight(int64_t reward_id);
        // The first entry whose running sum of weights exceeds `unit` x total (`unit` in [0,
        // 1)); null when the total is 0.
        const Chest_reward* roulette(double unit) const;
    };

    int64_t amount_of(const Chest_reward& entry);
    // A drawn character: unlocked when it is locked, not an advert character and no guide runs;
    // otherwise 40 of its pieces.
    RewardEntry grant_character(int64_t character_id, bool guide);
    RewardEntry grant_pieces(int64_t character_id, int64_t amount);
    RewardEntry grant_currency(int64_t reward_id, int64_t amount);
    void end_free_opening();
    // A character among the active ones with a weight, leaving out those named `cap` times in
    // `named`; none when every one is left out.
    std::optional<int64_t> limited_piece_character(const std::map<int64_t, int64_t>& named);
    void report_opening(int64_t open_times);
    void save_player();

    std::vector<int64_t> left_out_;  // rows of an opening count the chests do not support
};

}  // namespace game
