/*
 * Duplicates a plain marker effect by copying its authored fields into a new one.
 */
#include "game/effects/weapons/null_effect.h"

namespace game {

std::shared_ptr<Effect> NullEffect::duplicate() const {
    auto copy = std::make_shared<NullEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
