#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ShootingData;
class TextFormatter;

// Pieces of the descriptions of weapon numbers.
namespace weapon_text {

// Closes a coloured value or label.
inline constexpr const char CLOSE[] = "[/color]";

// A label of a description line: the translation of the key in the secondary font colour.
std::string label(const TextFormatter& text, std::string_view key);
// A number as the descriptions write it: "25" for a whole value, "1.3" otherwise.
std::string number(double v);
// The seconds of one full attack cycle (the attack, then the cooldown's frames), shorter being
// better, to the nearest 0.01 and followed by "s", coloured against the base cycle.
std::string cycle(const ShootingData& attack, int64_t cooldown, const ShootingData& base_attack,
                  int64_t base_cooldown);

}  // namespace weapon_text
}  // namespace game
