#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "game/items/item_parent_data.h"

namespace game {

// What effects and weapons ask of the game's items and weapons: an entry by its id, and how a
// tier and a weapon class are shown. The item service is the catalogue the game uses.
class ItemCatalogue {
public:
    static constexpr engine::Color TIER_UNCOMMON_COLOR = engine::Color::from_rgba8(90, 190, 255);
    static constexpr engine::Color TIER_RARE_COLOR = engine::Color::from_rgba8(173, 90, 255);
    static constexpr engine::Color TIER_LEGENDARY_COLOR = engine::Color::from_rgba8(255, 59, 59);

    ItemCatalogue() = default;
    ItemCatalogue(const ItemCatalogue&) = delete;
    ItemCatalogue& operator=(const ItemCatalogue&) = delete;
    virtual ~ItemCatalogue() = default;

    // The item with that id, else the weapon with it; null when neither is listed.
    virtual std::shared_ptr<ItemParentData> find_entry(std::string_view id) const = 0;

    // The colour of a tier, or of a danger tier; white for any other value.
    static engine::Color get_color_from_tier(int tier, bool dark_version = false);
    // The translation key of a weapon class.
    static std::string get_weapon_class_text(int weapon_class);
};

}  // namespace game
