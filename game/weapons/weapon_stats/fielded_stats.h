#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/data/record_fields.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace game {

// A class of weapon numbers whose own fields are listed once, in `Self::fields()`: its stored
// form, its reading from content, its merge of a stored form, its duplicate and its numbers by
// name all come from that table, after those of the base numbers.
template <class Self>
class FieldedStats : public WeaponStats {
public:
    std::shared_ptr<WeaponStats> duplicate() const override {
        auto copy = std::make_shared<Self>();
        copy_authored_fields(*copy);
        copy_fields<Self>(self(), *copy, Self::fields());
        return copy;
    }
    std::optional<double> get_number(std::string_view field) const override {
        if (auto v = number_by_name<Self>(self(), Self::fields(), field)) return v;
        return WeaponStats::get_number(field);
    }
    bool set_number(std::string_view field, double value) override {
        return set_number_by_name<Self>(self(), Self::fields(), field, value) ||
               WeaponStats::set_number(field, value);
    }
    engine::Dictionary serialize() const override {
        engine::Dictionary d = WeaponStats::serialize();
        write_fields<Self>(self(), Self::fields(), d);
        return d;
    }
    void deserialize_and_merge(const engine::Dictionary& saved) override {
        WeaponStats::deserialize_and_merge(saved);
        restore_fields<Self>(self(), saved, Self::fields());
    }
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override {
        WeaponStats::read_json(d, loader);
        read_fields<Self>(self(), d, Self::fields(), loader);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
