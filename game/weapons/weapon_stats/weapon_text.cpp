/*
 * Builds the small coloured pieces that the weapon descriptions share: labels, numbers and the
 * attack cycle. Each coloured piece closes its own tag, so callers can join them freely.
 */
#include "game/weapons/weapon_stats/weapon_text.h"

#include <cstdio>

#include "engine/core/number_format.h"
#include "engine/math/rounding.h"
#include "game/data/text_colors.h"
#include "game/effects/text_formatter.h"
#include "game/weapons/weapon_stats/shooting_data.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace game::weapon_text {

namespace {

// "[color=#ffeae2b0]": the secondary font colour, alpha first.
std::string secondary_tag() {
    const engine::Color& c = text_colors::SECONDARY_FONT;
    char buf[32];
    // The tag takes 17 characters and the terminating zero, well within the buffer.
    std::snprintf(buf, sizeof buf, "[color=#%02x%02x%02x%02x]", c.a8(), c.r8(), c.g8(), c.b8());
    return buf;
}

}  // namespace

std::string label(const TextFormatter& text, std::string_view key) {
    return secondary_tag() + text.tr(key) + CLOSE;
}

std::string number(double v) { return engine::format_number(v); }

std::string cycle(const ShootingData& attack, int64_t cooldown, const ShootingData& base_attack,
                  int64_t base_cooldown) {
    const double seconds =
        attack.get_shooting_total_duration() + static_cast<double>(cooldown) / 60.0;
    const double base =
        base_attack.get_shooting_total_duration() + static_cast<double>(base_cooldown) / 60.0;
    // Both times are negated because get_col_a favours the higher value: 1.2 s against 1.5 s
    // compares -1.2 with -1.5 and shows as better. The comparison uses the unrounded seconds, so
    // two cycles that print alike can still differ in colour.
    return WeaponStats::get_col_a(-seconds, -base) +
           number(engine::round_half_away(seconds * 100.0) / 100.0) + "s" + CLOSE;
}

}  // namespace game::weapon_text
