#pragma once

#include <string>

#include "game/projectiles/player_projectile.h"

namespace game {

// A player projectile with a second, wider and harmless hit area, "SlowHitbox": every unit it
// touches is slowed by SLOW (a speed change that wears off) and tells of it by `speed_removed`.
// Its main hit area hits as any player projectile's.
class TaserProjectile : public PlayerProjectile {
public:
    static constexpr int64_t SLOW = -200;

    explicit TaserProjectile(std::string name = "TaserProjectile", double radius = 12.0,
                             double slow_radius = 36.0);

    void set_to_be_destroyed() override;
    void reset_for_pool() override;

    Hitbox* slow_hitbox() const { return slow_hitbox_; }

protected:
    void begin_use() override;

private:
    void _on_SlowHitbox_hit_something(engine::Node* thing_hit);

    Hitbox* slow_hitbox_ = nullptr;
};

}  // namespace game
