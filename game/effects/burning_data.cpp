/*
 * Keeps burning numbers that add up and come off again, and moves them to and from dictionaries.
 * One field table drives saving, restoring and authored reading, while merge, remove and duplicate
 * name their fields by hand, so a new field has to be added in each place.
 */
#include "game/effects/burning_data.h"

namespace game {

std::span<const RecordField<BurningData>> BurningData::fields() {
    using B = BurningData;
    static constexpr RecordField<B> FIELDS[] = {
        field<&B::chance>("chance"),
        field<&B::damage>("damage"),
        field<&B::duration>("duration"),
        field<&B::spread>("spread"),
        // "type" names the class in content files.
        field<&B::type>("type", record_fields::STORED),
        field<&B::type>("burning_type", record_fields::AUTHORED),
    };
    // The table is static, so the span stays valid after the call returns.
    return FIELDS;
}

void BurningData::merge(const BurningData& other) {
    chance += other.chance;
    damage += other.damage;
    duration += other.duration;
    spread += other.spread;
}

// Undoes one merge and clamps nothing: chance 0.25 merged with 0.5 is 0.75, and removing 0.5 gives
// 0.25 again.
void BurningData::remove(const BurningData& other) {
    chance -= other.chance;
    damage -= other.damage;
    duration -= other.duration;
    spread -= other.spread;
}

std::shared_ptr<BurningData> BurningData::duplicate() const {
    return std::make_shared<BurningData>(chance, damage, duration, spread, type);
}

engine::Dictionary BurningData::serialize() const {
    engine::Dictionary d;
    write_fields<BurningData>(*this, fields(), d);
    return d;
}

void BurningData::deserialize_and_merge(const engine::Dictionary& saved) {
    restore_fields<BurningData>(*this, saved, fields());
}

void BurningData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    read_fields<BurningData>(*this, d, fields(), loader);
}

}  // namespace game
