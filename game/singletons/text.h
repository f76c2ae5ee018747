#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/effects/effect.h"

namespace game {

// Turns a translation key and its arguments into the text shown to the player: looks the key
// up, puts a "+" before the arguments that are signed values of that key and a "%" after those
// that are percentages, and wraps each argument in a colour tag for a positive or negative
// sign.
class Text : public engine::Node {
public:
    Text() : engine::Node("Text") {}

    // "[EMPTY]" gives the empty text. Placeholders "{i}" without an argument stay; arguments
    // without a placeholder are dropped.
    std::string text(std::string_view key, const std::vector<std::string>& args = {},
                     Sign text_sign = Sign::NEUTRAL, bool colored = true) const;
    // The argument with "+" in front when `add_operators` and it is not negative, then "%"
    // behind when `add_percent`.
    static std::string get_value(std::string_view value, bool add_operators, bool add_percent);

    // The translation of a key (the key itself when it has none).
    std::string tr(std::string_view key) const;
    static std::string upper(std::string_view s);
    static std::string lower(std::string_view s);

    // The argument positions of a key (lower case) that get the "+" and the "%".
    static const std::vector<int>& operator_positions(std::string_view lower_key);
    static const std::vector<int>& percent_positions(std::string_view lower_key);
};

}  // namespace game
