#pragma once

#include <optional>
#include <string_view>

namespace game {

// How the desktop advert stand-in ends its videos: as the player decides on its panel, or on
// its own for tests and the pilot (watched to the end, closed early, or never any to show).
enum class AdOutcome { PLAYER, REWARD, CLOSE_EARLY, NO_FILL };

// The launch option's words: "player", "reward", "close", "no-fill"; nothing for another word.
inline std::optional<AdOutcome> ad_outcome_from_word(std::string_view word) {
    if (word == "player") return AdOutcome::PLAYER;
    if (word == "reward") return AdOutcome::REWARD;
    if (word == "close") return AdOutcome::CLOSE_EARLY;
    if (word == "no-fill") return AdOutcome::NO_FILL;
    return std::nullopt;
}

}  // namespace game
