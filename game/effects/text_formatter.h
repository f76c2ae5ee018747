#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/effects/text_sign.h"

namespace game {

// Turns a translation key and its arguments into the text shown to the player. Effects, weapon
// numbers and items write their texts through it; the Text service is the one the game uses.
class TextFormatter {
public:
    TextFormatter() = default;
    TextFormatter(const TextFormatter&) = delete;
    TextFormatter& operator=(const TextFormatter&) = delete;
    virtual ~TextFormatter() = default;

    // "[EMPTY]" gives the empty text. Placeholders "{i}" without an argument stay; arguments
    // without a placeholder are dropped.
    virtual std::string text(std::string_view key, const std::vector<std::string>& args = {},
                             Sign text_sign = Sign::NEUTRAL, bool colored = true) const = 0;
    // The translation of a key (the key itself when it has none).
    virtual std::string tr(std::string_view key) const = 0;

    static std::string upper(std::string_view s);
    static std::string lower(std::string_view s);
};

}  // namespace game
