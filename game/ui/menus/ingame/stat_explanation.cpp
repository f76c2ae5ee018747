/*
 * Turns a stat and its value into a translated sentence: the stat and the value's sign choose the
 * text key, and a chain of cases collects the numbers that stat's sentence has places for. Numbers
 * that depend on the run's effects are read from RunData. Text then joins key and numbers, either
 * neutral or coloured by sign.
 */
#include "game/ui/menus/ingame/stat_explanation.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/math/rounding.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

namespace {

// Cuts toward zero, so 7.9 gives "7" and -3.7 gives "-3".
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::trunc(v))); }

// Keeps two decimals at most: 0.456 becomes 45.6, then 46, then 0.46.
std::string hundredths(double v) { return engine::format_number(std::round(v * 100) / 100); }

}  // namespace

std::string stat_explanation(const engine::Node& from, std::string_view title, double value,
                             bool for_detail_row) {
    const Text* text = service<Text>(from);
    const RunData* run = service<RunData>(from);
    if (!text) return std::string(title);
    // Zero takes the positive text: "STAT_ARMOR" at 0 asks for "INFO_POS_STAT_ARMOR", at -3 for
    // "INFO_NEG_STAT_ARMOR".
    const std::string key =
        std::string("INFO_") + (value >= 0 ? "POS_" : "NEG_") + Text::upper(title);
    const double magnitude = std::abs(value);
    // Outside a run each effect reads as 0, so the sentence still gets all its numbers.
    const auto effect = [&](NumberRule rule) {
        return run ? rule_number(run->effects, rule) : 0.0;
    };
    std::vector<std::string> args;
    if (title == "STAT_ARMOR") {
        const double coef = RunData::get_armor_coef(engine::to_whole(value));
        // Rounding comes before the cut in whole(): a coefficient of 0.8 gives 19.999... in
        // floating point, which would otherwise show as 19. The absolute value lets 1.25 show as
        // 25, since the key already tells gain from loss.
        args = {whole(std::round(std::abs((1 - coef) * 100)))};
    } else if (title == "STAT_HARVESTING") {
        args = {engine::format_number(magnitude),
                engine::format_number(effect(rules::HARVESTING_GROWTH))};
    } else if (title == "STAT_LIFESTEAL") {
        args = {engine::format_number(magnitude), "10"};
    } else if (title == "STAT_HP_REGENERATION") {
        const double amount = effect(rules::DOUBLE_HP_REGEN) != 0 ? 2 : 1;
        const double interval = RunData::get_hp_regeneration_timer(engine::to_whole(value));
        // The third number is the inverse of the second: an interval of 4 gives 0.25.
        args = {engine::format_number(amount), hundredths(interval), hundredths(1 / interval)};
    } else if (title == "STAT_DODGE") {
        args = {engine::format_number(magnitude),
                engine::format_number(effect(rules::DODGE_CAP)) + "%"};
    } else if (title == "STAT_MAX_HP" && for_detail_row) {
        args = {whole(value)};
    } else {
        args = {engine::format_number(magnitude)};
    }
    if (!for_detail_row) return text->text(key, args, Sign::NEUTRAL, false);
    return text->text(key, args, value >= 0 ? Sign::POSITIVE : Sign::NEGATIVE, true);
}

}  // namespace game
