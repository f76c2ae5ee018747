#pragma once

#include <string>
#include <string_view>

namespace game {

// The run's stats as effects, weapon numbers and weapons read them: a stat's full value, its
// icon, and the frame counted in physics frames that per-frame numbers are given in. The Utils
// service is the one the game uses.
class StatReader {
public:
    StatReader() = default;
    StatReader(const StatReader&) = delete;
    StatReader& operator=(const StatReader&) = delete;
    virtual ~StatReader() = default;

    // The run's own value plus the temporary and linked bonuses.
    virtual double get_stat(std::string_view stat_name) const = 0;
    // The stat's small icon as an inline image tag, 40 by 40.
    virtual std::string get_scaling_stat_text(std::string_view stat,
                                              double scaling = 1.0) const = 0;
    // The frame's length counted in physics frames (1 at the nominal rate).
    virtual double physics_one(double delta) const = 0;
};

}  // namespace game
