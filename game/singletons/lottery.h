#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/singletons/rewards/reward_entry.h"

namespace game {

// The lottery: rolls that name a character by grade (B, A or S), bought with diamonds, a key
// (reward 15000), the cycle's one advert roll or the very first roll, which is free and names
// FIRST_ROLL_CHARACTER. A named character that is not owned is unlocked (advert characters
// too); an owned one gives 4 to 10 of its pieces. Roll i of a launch sees the counter c0 + i: S
// when c is a multiple of 50 (0 included) or by chance, else A when c is a multiple of 10 or by
// chance; an S roll names the featured character with chance FEATURED_CHANCE.
//
// A launch takes its price before it rolls, and the price, the grants and the counter are saved
// before it returns; the reveal only shows the list. Every launch counts one "CHEST_OPEN".
//
// The 24-hour cycle moves only while the lottery is looked at (`tick`): when a cycle has run
// out, the next tab becomes featured and the advert roll comes back.
class Lottery : public engine::Node {
public:
    static constexpr int64_t ROLL_PRICE = 150;
    static constexpr int64_t TEN_ROLL_PRICE = 1400;
    static constexpr int64_t TEN_ROLLS = 10;
    static constexpr int64_t FIRST_ROLL_CHARACTER = 10004;
    static constexpr double S_CHANCE = 0.006;
    static constexpr double A_CHANCE = 0.051;
    static constexpr int64_t S_EVERY = 50;
    static constexpr int64_t A_EVERY = 10;
    static constexpr double FEATURED_CHANCE = 0.4;
    static constexpr int64_t MIN_PIECES = 4;
    static constexpr int64_t MAX_PIECES = 10;

    enum class Grade { B, A, S };
    // How a launch is paid for.
    enum class Payment { DIAMONDS, KEY, ADVERT, FIRST_FREE };

    // The characters of each grade and the featured character of each tab.
    static const std::vector<int64_t>& grade_characters(Grade grade);
    static const std::vector<int64_t>& featured_characters();

    Lottery() : engine::Node("Lottery") {}

    // ---- state
    int64_t rolls_made() const;
    int64_t keys() const;
    bool is_first_roll() const { return rolls_made() == 0; }
    // The advert roll of this cycle (or the first roll) is there.
    bool ad_roll_available() const;
    int64_t featured_tab() const;
    int64_t featured_character() const;
    // Makes `index` featured (below 0: the last tab; past the last: the first) and saves it.
    void set_featured_tab(int64_t index);
    // Seconds left of the cycle, once `tick` has started it.
    int64_t seconds_left(int64_t now) const;
    // The cycle's clock at `now`: starts a cycle not started yet; at its end features the next
    // tab and gives the advert roll back. True when a cycle ended.
    bool tick(int64_t now);

    // ---- launches
    // Pays `payment` and rolls `count` times (10 only for diamonds); the rewards as granted, or
    // nothing when it cannot be paid (no tip: the panel leads to the shop). ADVERT is the
    // advert's reward: it uses up the cycle's advert roll.
    std::optional<RewardEntries> launch(Payment payment, int64_t count = 1);
    // "Again": a key when one is owned, otherwise the diamonds of one roll.
    std::optional<RewardEntries> again();
    bool can_again() const;
    // The grade of a roll that sees counter `c`, with `x` uniform in [0, 1].
    static Grade grade_of(int64_t c, double x);

    engine::Signal<> changed;  // keys, rolls or the cycle changed

private:
    RewardEntry roll(int64_t counter);
    RewardEntry grant(int64_t character_id);
    void report_launch();
};

}  // namespace game
