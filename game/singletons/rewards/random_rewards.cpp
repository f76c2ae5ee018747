/*
 * Replaces the random rows of a reward list by concrete ones. Random characters are drawn in
 * place, and random piece rows are split into shares appended after everything else. The input
 * list is left untouched, and the result holds no random piece rows.
 */
#include "game/singletons/rewards/random_rewards.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace game::random_rewards {

namespace {

constexpr int64_t REWARD_ID_PIECE_RAN = 30000;
constexpr int64_t REWARD_ID_CHARACTER_RAN = 40000;
// A character's row is its id + 30999.
constexpr int64_t CHARACTER_REWARD_OFFSET = 30999;

}  // namespace

// With amount 10 and 3 kinds the whole share is 3, so the first kind takes at most ceil(10 / 3) =
// 4. If it takes 4, the second takes at most ceil(6 / 3) = 2, and the last gets the rest.
RewardEntries split_random_pieces(int64_t amount, engine::RandomNumberGenerator& rng) {
    if (amount < 1) return {};
    std::vector<int64_t> ids;
    for (int64_t k = 0; k < SPLIT_PIECE_KINDS; ++k) ids.push_back(FIRST_SPLIT_PIECE_ID + k);
    rng.shuffle(ids);
    // Capping the kinds at the amount keeps the whole share at 1 or more, so the divisions below
    // are sound.
    const int64_t kinds = rng.randi_range(1, std::min(amount, SPLIT_PIECE_KINDS));
    // The whole share of one kind, remainder dropped.
    const int64_t whole_share = amount / kinds;
    const auto per_kind = static_cast<double>(whole_share);
    int64_t remaining = amount;
    RewardEntries rows;
    for (int64_t i = 0; i < kinds; ++i) {
        int64_t share = remaining;
        if (i + 1 < kinds) {
            // Never more than is left, so the last kind's rest is never negative.
            share = std::min<int64_t>(
                remaining,
                static_cast<int64_t>(std::ceil(rng.randf_inclusive() *
                                               (static_cast<double>(remaining) / per_kind))));
        }
        remaining -= share;
        // A share can be 0: for amount 2 and 2 kinds, the first may take both.
        if (share > 0) rows.push_back({ids[static_cast<size_t>(i)], share});
    }
    return rows;
}

// All characters are drawn before any pieces are split, which fixes the order in which random
// numbers are used. A drawn 10001 becomes row 41000 and keeps its amount.
RewardEntries resolve(const RewardEntries& rows, engine::RandomNumberGenerator& rng,
                      const std::function<double()>& draw_character) {
    RewardEntries kept;
    RewardEntries split;
    for (const RewardEntry& row : rows) {
        if (row.id == REWARD_ID_CHARACTER_RAN) {
            kept.push_back(
                {static_cast<int64_t>(draw_character()) + CHARACTER_REWARD_OFFSET, row.amount});
        } else if (row.id != REWARD_ID_PIECE_RAN) {
            kept.push_back(row);
        }
    }
    // The split rows follow, the last random row's first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->id != REWARD_ID_PIECE_RAN) continue;
        const RewardEntries shares = split_random_pieces(row->amount, rng);
        split.insert(split.end(), shares.begin(), shares.end());
    }
    kept.insert(kept.end(), split.begin(), split.end());
    return kept;
}

}  // namespace game::random_rewards
