#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace game {

// The shared helpers that effects, weapon numbers and weapons call: the colours of their texts,
// a stat's full value and icon, the physics frame unit, and the nearest target. The Utils
// service is the one the game uses.
class SharedUtilities {
public:
    static constexpr engine::Color SECONDARY_FONT_COLOR{234 / 255.0, 226 / 255.0, 176 / 255.0};
    static constexpr std::string_view GRAY_COLOR_STR = "#999999";
    static constexpr std::string_view WHITE_COLOR_STR = "#ffffff";
    static constexpr std::string_view POS_COLOR_STR = "#00ff00";
    static constexpr std::string_view NEG_COLOR_STR = "red";

    SharedUtilities() = default;
    SharedUtilities(const SharedUtilities&) = delete;
    SharedUtilities& operator=(const SharedUtilities&) = delete;
    virtual ~SharedUtilities() = default;

    // The run's own value plus the temporary and linked bonuses.
    virtual double get_stat(std::string_view stat_name) const = 0;
    // The stat's small icon as an inline image tag, 40 by 40.
    virtual std::string get_scaling_stat_text(std::string_view stat,
                                              double scaling = 1.0) const = 0;
    // The frame's length counted in physics frames (1 at the nominal rate).
    virtual double physics_one(double delta) const = 0;

    struct Nearest {
        int index = -1;  // -1: no target qualified
        double distance = 0.0;
    };
    // The nearest of the positions whose distance from `from`, cut to a whole number, lies
    // between the bounds (inclusive); the earlier one among equals.
    static Nearest get_nearest(const std::vector<engine::Vector2>& targets, engine::Vector2 from,
                               int min_distance = 0, int max_range = 9999);
    static bool is_facing_right(double rotation_degrees) {
        return rotation_degrees > -90.0 && rotation_degrees < 90.0;
    }
};

}  // namespace game
