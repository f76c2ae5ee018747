#pragma once

#include "game/overlap/hit_area_shape.h"

namespace game {

// The area through which a unit is hit: it watches the hitbox layer of the other side, and its
// unit runs the hurt handling on every hitbox that enters it. It carries nothing else.
class Hurtbox : public HitAreaShape {
public:
    Hurtbox() : HitAreaShape("Hurtbox") { set_monitorable(false); }
};

}  // namespace game
