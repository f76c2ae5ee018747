#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect.h"

namespace game {

// A plain number (content key "pacifist"): at a wave's end, every enemy still alive adds
// value / 100 materials to the harvest. Its text shows that fraction.
class PacifistEffect : public Effect {
public:
    static constexpr std::string_view ID = "pacifist";

    std::string get_id() const override { return std::string(ID); }
    // value / 100 ("0.5" for 50).
    std::vector<std::string> get_args(const EffectContext& context) const override;
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
