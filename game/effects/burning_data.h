#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/data/record_fields.h"

namespace game {

// The look of the flames: the red material, or the blue one.
enum class BurningType { ELEMENTAL = 0, ENGINEERING = 1 };

// The burning that a hit can set on a unit. The run's effects table keeps one under
// "burn_chance": the sum of every applied burn-chance effect.
class BurningData : public engine::Resource {
public:
    using Type = BurningType;
    // Its fields, in the stored form's order.
    static std::span<const RecordField<BurningData>> fields();

    // Every field left out is 0 (the red flames).
    explicit BurningData(double chance_ = 0.0, double damage_ = 0.0, int64_t duration_ = 0,
                         int64_t spread_ = 0, BurningType type_ = BurningType::ELEMENTAL)
        : chance(chance_), damage(damage_), duration(duration_), spread(spread_), type(type_) {}

    double chance = 0.0;   // from 0 to 1, per hit
    double damage = 0.0;   // per burning tick
    int64_t duration = 0;  // burning ticks
    int64_t spread = 0;    // jumps to nearby bodies
    BurningType type = BurningType::ELEMENTAL;

    // Adds (or takes away) the other's four numbers field by field; `type` stays.
    void merge(const BurningData& other);
    void remove(const BurningData& other);
    // A new, unshared record with the same five fields.
    std::shared_ptr<BurningData> duplicate() const;

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& saved);
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
