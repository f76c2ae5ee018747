#pragma once

#include <cstdint>
#include <functional>

#include "game/singletons/rewards/reward_entry.h"

namespace engine {
class RandomNumberGenerator;
}

namespace game {

// Turns random rewards into the concrete rows that are shown and paid, so that what a tip shows
// is exactly what the player gets.
namespace random_rewards {

constexpr int64_t FIRST_SPLIT_PIECE_ID = 31000;
constexpr int64_t SPLIT_PIECE_KINDS = 9;  // the pieces of 10001 to 10009

// Random pieces (30000) split over up to nine characters' pieces: n kinds drawn from 1 to
// min(amount, 9), shuffled, each but the last taking a random share of what is left and the
// last the rest; rows whose share is 0 are dropped. The shares always add up to `amount`. An
// amount below 1 gives no rows.
RewardEntries split_random_pieces(int64_t amount, engine::RandomNumberGenerator& rng);

// The rows of a list with every random row resolved: random pieces split (their rows moved to
// the end, the last random row's first), a random character (40000) replaced by the row of
// the character `draw_character` gives (41000 + k for 10001 + k). Other rows stay as they are.
RewardEntries resolve(const RewardEntries& rows, engine::RandomNumberGenerator& rng,
                      const std::function<double()>& draw_character);

}  // namespace random_rewards

}  // namespace game
