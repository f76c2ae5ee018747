/*
 * Emits `hitbox_entered` when an area that is exactly a Hitbox enters this watching hurtbox.
 */
#include "game/overlap/hurtbox.h"

#include "game/overlap/hitbox.h"

namespace game {

Hurtbox::Hurtbox() : HitAreaShape("Hurtbox") {
    area_entered.connect(this, [this](engine::Area2D* area) {
        if (auto* hitbox = area_as<Hitbox>(area)) hitbox_entered.emit(hitbox);
    });
}

}  // namespace game
