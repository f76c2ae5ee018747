/*
 * Supplies the text and the copying of an effect that is otherwise a plain number.
 */
#include "game/effects/pacifist_effect.h"

#include "engine/core/number_format.h"

namespace game {

std::vector<std::string> PacifistEffect::get_args(const EffectContext&) const {
    // Divided as a double, since whole-number division would turn 50 into 0.
    return {engine::format_number(static_cast<double>(value) / 100.0)};
}

std::shared_ptr<Effect> PacifistEffect::duplicate() const {
    auto copy = std::make_shared<PacifistEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
