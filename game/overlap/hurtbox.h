#pragma once

#include "engine/core/signal.h"
#include "game/overlap/hit_area_shape.h"

namespace game {

class Hitbox;

// The area through which a unit is hit: every hitbox that comes to overlap it, whether this
// hurtbox watches the hitbox's layer or the hitbox watches this one's, is told by
// `hitbox_entered`, on which its unit runs the hurt handling. It carries nothing else.
class Hurtbox final : public HitAreaShape {
public:
    Hurtbox();

    engine::Signal<Hitbox*> hitbox_entered;
};

}  // namespace game
