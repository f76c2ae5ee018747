#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/burning_data.h"
#include "game/effects/effect.h"
#include "game/items/item_enums.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// Turns authored weapon numbers into the effective numbers of the run in progress, and shows
// their scaling stats. The weapon service is the one the game uses; see it for the rules.
class WeaponScaling {
public:
    // The service that implements it, by name (see `service<T>`).
    static constexpr std::string_view PROVIDER = "WeaponService";
    using Effects = std::vector<std::shared_ptr<Effect>>;

    WeaponScaling() = default;
    WeaponScaling(const WeaponScaling&) = delete;
    WeaponScaling& operator=(const WeaponScaling&) = delete;
    virtual ~WeaponScaling() = default;

    // `from_stats` null means a new default record of the kind.
    virtual std::shared_ptr<MeleeWeaponStats> init_melee_stats(
        const MeleeWeaponStats* from_stats = nullptr, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const = 0;
    virtual std::shared_ptr<RangedWeaponStats> init_ranged_stats(
        const RangedWeaponStats* from_stats = nullptr, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const = 0;
    // The common part of both, as a melee or ranged record by the class of `from_stats`.
    virtual std::shared_ptr<WeaponStats> init_base_stats(
        const WeaponStats& from_stats, std::string_view weapon_id = "",
        const std::vector<WeaponClass>& weapon_classes = {}, const Effects& effects = {},
        bool is_structure = false) const = 0;
    // The burning a hit applies, from a base burning (null: a record with chance 0).
    virtual std::shared_ptr<BurningData> init_burning_data(
        const BurningData* base_burning_data = nullptr, bool is_global = false,
        bool is_structure = false) const = 0;
    // The sum of each stat's full value times its factor.
    virtual double get_scaling_stats_value(const ScalingStats& scaling_stats) const = 0;
    // The small icons of the stats, in order, as inline image tags.
    virtual std::string get_scaling_stats_icons(const ScalingStats& scaling_stats) const = 0;
};

}  // namespace game
