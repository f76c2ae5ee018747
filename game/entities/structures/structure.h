#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effects/effect.h"
#include "game/entities/entity.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

class StructureEffect;

// A structure placed for the player by a structure effect: it takes no damage and fights with
// the numbers and effects of its effect. The spawner creates it from the effect's scene and
// gives it its data before it enters the scene; the structure cap and the wave's clean-up make
// it die as any entity does.
class Structure : public Entity {
public:
    explicit Structure(std::string name = "Structure") : Entity(std::move(name)) {}

    std::shared_ptr<RangedWeaponStats> base_stats;  // the effect's authored numbers
    std::vector<std::shared_ptr<Effect>> effects;   // the effect's own list (not copies)

    virtual void set_data(const StructureEffect& data);
};

// A structure that shoots: its shooting animation plays at the effect's speed.
class Turret : public Structure {
public:
    explicit Turret(std::string name = "Turret") : Structure(std::move(name)) {}

    double shooting_speed = 1.0;

    void set_data(const StructureEffect& data) override;
};

}  // namespace game
