#pragma once

namespace game {

class StatReader;
class WeaponStats;

// The timing of one attack, in seconds, from a set of weapon numbers and the attack speed as a
// fraction (+50 % is 0.5). Plain values: build one where it is needed.
class ShootingData {
public:
    virtual ~ShootingData() = default;

    double atk_spd = 0.0;       // attack speed, as a fraction
    double atk_duration = 0.0;  // seconds of the striking move

    // ("stat_attack_speed" + the numbers' `attack_speed_mod`) / 100; 0 without the global
    // stats (`use_global_stats` false, or no stats).
    static double attack_speed(const WeaponStats& stats, const StatReader* run_stats,
                               bool use_global_stats = true);

    double get_atk_duration() const { return atk_duration; }
    virtual double get_shooting_total_duration() const = 0;

protected:
    explicit ShootingData(double atk_spd_) : atk_spd(atk_spd_) {}
};

// A melee attack: the strike out (longer for a longer reach), the way back, then the recoil.
class MeleeShootingData : public ShootingData {
public:
    static constexpr double BASE_ATK_DURATION = 0.2;

    MeleeShootingData(const WeaponStats& stats, double atk_spd_);

    double range_factor = 0.0;
    double recoil_duration = 0.0;
    double back_duration = 0.0;

    // distance / clamp(70 x (1 + atk_spd / 3), 70, 120), at least 0.
    double get_range_factor(double distance) const;
    // Recomputes the range factor and the strike for another distance (a sweep does).
    void update_atk_duration(double distance_to_target);
    // Half the strike, the way back and the recoil.
    double get_shooting_total_duration() const override;
};

// A ranged attack: the recoil move out and back.
class RangedShootingData : public ShootingData {
public:
    RangedShootingData(const WeaponStats& stats, double atk_spd_);
    double get_shooting_total_duration() const override { return atk_duration; }
};

}  // namespace game
