#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item_parent_data.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace engine {
class Log;
}

namespace game {

class WeaponScaling;

// One weapon at one tier. The tiers of a weapon share its `weapon_id` (unlocks, per-weapon
// bonuses, stacking) and have each their own `my_id` (removal, combining); `upgrades_into`
// chains them.
class WeaponData : public ItemParentData {
public:
    std::string weapon_id;
    WeaponType type = WeaponType::MELEE;
    std::vector<WeaponClass> weapon_classes{WeaponClass::PRIMITIVE};
    std::string scene;                          // path of the weapon node's scene
    std::shared_ptr<WeaponStats> stats;         // the authored numbers: melee or ranged, by `type`
    std::shared_ptr<WeaponData> upgrades_into;  // the next tier; none at the top

    int get_category() const override { return static_cast<int>(Category::WEAPON); }
    // The effective numbers for the run in progress: melee or ranged numbers by `type`, with
    // the weapon's id, classes and effects. Numbers of the other kind (a content fault) count
    // as the default numbers of the type, with a line.
    std::shared_ptr<WeaponStats> get_weapon_stats(const WeaponScaling& weapons,
                                                  engine::Log* log) const;
    // The description of the effective numbers against the authored ones, leaving out the
    // parts named ("damage", "critical").
    std::string get_weapon_stats_text(const EffectContext& context,
                                      const std::vector<std::string>& exclude_effects = {}) const;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;

private:
    // `stats` when they are numbers of the weapon's type, else null.
    const WeaponStats* matching_stats() const;
};

}  // namespace game
