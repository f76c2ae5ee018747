#include "game/projectiles/projectile_scenes.h"

#include <memory>

#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"

namespace game {

void register_projectile_scenes(engine::SceneRegistry& scenes) {
    scenes.add(BULLET_PROJECTILE_SCENE,
               [] { return std::make_unique<PlayerProjectile>("BulletProjectile"); });
    scenes.add(TASER_PROJECTILE_SCENE,
               [] { return std::make_unique<PlayerProjectile>("TaserProjectile"); });
    scenes.add(PLAYER_EXPLOSION_SCENE, [] { return std::make_unique<PlayerExplosion>(); });
}

}  // namespace game
