/*
 * Turns tier and weapon class numbers into colours and translation keys by table lookup. Both
 * lookups take plain integers and answer an out-of-range number with a fallback instead of
 * indexing the table.
 */
#include "game/items/item_catalogue.h"

#include <array>

namespace game {

namespace {

// Indexed by the WeaponClass number, so the order must follow that enumeration.
constexpr std::array<std::string_view, 13> WEAPON_CLASS_NAMES = {
    "GUN",     "PRIMITIVE", "HEAVY",    "ELEMENTAL", "UNARMED",   "PRECISE", "BLUNT",
    "SUPPORT", "MEDICAL",   "ETHEREAL", "TOOL",      "EXPLOSIVE", "BLADE",
};

// One row of the tier table: the usual colour and the one returned for the dark version.
struct TierColours {
    engine::Color normal, dark;
};

// By Tier: COMMON to LEGENDARY, DANGER_4, DANGER_5, DANGER_0.
constexpr std::array<TierColours, 7> TIER_COLOURS = {{
    {engine::colors::WHITE, engine::colors::WHITE},
    {ItemCatalogue::TIER_UNCOMMON_COLOR, engine::Color::from_rgba8(15, 32, 40)},
    {ItemCatalogue::TIER_RARE_COLOR, engine::Color::from_rgba8(16, 10, 27)},
    {ItemCatalogue::TIER_LEGENDARY_COLOR, engine::Color::from_rgba8(36, 9, 9)},
    {engine::Color::from_rgba8(255, 119, 59), engine::Color::from_rgba8(36, 17, 8)},
    {engine::Color::from_rgba8(208, 193, 66), engine::Color::from_rgba8(26, 24, 8)},
    {engine::Color::from_rgba8(230, 230, 230), engine::Color::from_rgba8(0, 0, 0)},
}};

}  // namespace

engine::Color ItemCatalogue::get_color_from_tier(int tier, bool dark_version) {
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    if (tier < 0 || static_cast<size_t>(tier) >= TIER_COLOURS.size()) return engine::colors::WHITE;
    const TierColours& c = TIER_COLOURS[static_cast<size_t>(tier)];
    return dark_version ? c.dark : c.normal;
}

std::string ItemCatalogue::get_weapon_class_text(int weapon_class) {
    // 12 gives "WEAPON_CLASS_BLADE"; 13 and -1 both give "WEAPON_CLASS_NONE".
    if (weapon_class < 0 || static_cast<size_t>(weapon_class) >= WEAPON_CLASS_NAMES.size())
        return "WEAPON_CLASS_NONE";
    return "WEAPON_CLASS_" + std::string(WEAPON_CLASS_NAMES[static_cast<size_t>(weapon_class)]);
}

}  // namespace game
