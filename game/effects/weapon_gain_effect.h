#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect.h"

namespace game {

// A plain number at `key` whose text names a stat and the weapons that gain from it.
class WeaponGainEffect : public Effect {
public:
    static constexpr std::string_view ID = "weapon_gain";

    std::string stat;             // the stat the text names
    std::string weapon_modified;  // what the text says gains

    std::string get_id() const override { return std::string(ID); }
    // The value, the names of `stat` and `weapon_modified`.
    std::vector<std::string> get_args(const Text& text) const override;
    engine::Dictionary serialize() const override;
    void deserialize_and_merge(const engine::Dictionary& saved) override;
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
