/*
 * Builds the run's effects table from the declared rows and stat keys, and gives typed access to
 * its entries. init_effects writes a default under each declared key, and the readers take a typed
 * rule, look up its key and fall back when nothing is there. rule_flag and rule_whole both go
 * through rule_number, so a missing entry means off and 0 alike.
 */
#include "game/effects/effects_table.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rounding.h"
#include "game/data/stat_keys.h"
#include "game/effects/burning_data.h"

namespace game {

namespace {

void set_row(engine::Dictionary& t, const RuleRow& row) {
    switch (row.kind) {
        case RuleKind::NUMBER: t.set(row.key, row.start); break;
        // Both elements exist from the start because the pair writers in effect_table refuse an
        // index past the end instead of growing the array.
        case RuleKind::PAIR: t.set(row.key, engine::Array{int64_t{0}, int64_t{0}}); break;
        case RuleKind::LIST: t.set(row.key, engine::Array{}); break;
        case RuleKind::BURNING: t.set(row.key, std::make_shared<BurningData>()); break;
    }
}

}  // namespace

engine::Dictionary init_effects() {
    engine::Dictionary t;
    // The sixteen base stats, then the display name of weapon bonuses, then the base stats'
    // gains.
    for (std::string_view stat : BASE_STAT_KEYS)
        t.set(stat, int64_t{stat == "stat_max_hp" ? 10 : 0});
    t.set("stat_damage", int64_t{0});
    // Each base stat gets a partner key, so stat_max_hp starts at 10 while gain_stat_max_hp starts
    // at 0.
    for (std::string_view stat : BASE_STAT_KEYS) t.set("gain_" + std::string(stat), int64_t{0});
    for (const RuleRow& row : effects_rows::RULES) set_row(t, row);
    for (std::string_view stat : effects_rows::LATER_STATS) t.set(stat, int64_t{0});
    for (std::string_view stat : effects_rows::LATER_STATS)
        t.set("gain_" + std::string(stat), int64_t{0});
    for (const RuleRow& row : effects_rows::ENEMY_RULES) set_row(t, row);
    return t;
}

void add_to_number(engine::Variant& slot, int64_t delta) {
    // The real branch keeps fractions: 1.5 plus 2 gives 3.5.
    if (slot.is_real()) {
        slot = slot.to_real() + static_cast<double>(delta);
    } else {
        slot = slot.to_int() + delta;
    }
}

double rule_number(const engine::Dictionary& table, NumberRule rule) {
    const engine::Variant* slot = table.find(rule.key);
    // The fallback is 0, not the row's start: a table without weapon_slot reads 0 although a fresh
    // one holds 6.
    return slot && slot->is_number() ? slot->to_real() : 0.0;
}

bool rule_flag(const engine::Dictionary& table, NumberRule rule) {
    // Compares before any cut to a whole number, so 0.5 or a negative value is on, while
    // rule_whole gives 0 for 0.5.
    return rule_number(table, rule) != 0;
}

int64_t rule_whole(const engine::Dictionary& table, NumberRule rule) {
    return engine::to_whole(rule_number(table, rule));
}

void set_rule_number(engine::Dictionary& table, NumberRule rule, int64_t value) {
    table.set(rule.key, value);
}

std::shared_ptr<BurningData> rule_burning(const engine::Dictionary& table, BurningRule rule) {
    return table.get(rule.key).as<BurningData>();
}

double pair_number(const engine::Dictionary& table, PairRule rule, size_t index) {
    const engine::Variant* slot = table.find(rule.key);
    return slot ? slot->at(index).to_real() : 0.0;
}

}  // namespace game
