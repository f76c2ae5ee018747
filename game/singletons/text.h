#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/effects/text_formatter.h"

namespace game {

// Turns a translation key and its arguments into the text shown to the player: looks the key
// up, puts a "+" before the arguments that are signed values of that key and a "%" after those
// that are percentages, and wraps each argument in a colour tag for a positive or negative
// sign.
class Text : public engine::Node, public TextFormatter {
public:
    Text() : engine::Node("Text") {}

    std::string text(std::string_view key, const std::vector<std::string>& args = {},
                     Sign text_sign = Sign::NEUTRAL, bool colored = true) const override;
    // The argument with "+" in front when `add_operators` and it is not negative, then "%"
    // behind when `add_percent`.
    static std::string get_value(std::string_view value, bool add_operators, bool add_percent);

    std::string tr(std::string_view key) const override;

    // The argument positions of a key (lower case) that get the "+" and the "%".
    static const std::vector<int>& operator_positions(std::string_view lower_key);
    static const std::vector<int>& percent_positions(std::string_view lower_key);
};

}  // namespace game
