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
// it die as any entity does. Its body meets nothing.
class Structure : public Entity {
public:
    explicit Structure(std::string name = "Structure");

    std::shared_ptr<RangedWeaponStats> base_stats;  // the effect's authored numbers
    std::shared_ptr<RangedWeaponStats> stats;       // the numbers it fights with
    std::vector<std::shared_ptr<Effect>> effects;   // the effect's own list (not copies)

    // Takes the effect's numbers and effects, then works out its own numbers.
    virtual void set_data(const StructureEffect& data);
    // The numbers of the run of the moment, as a ranged weapon's flagged as a structure; the
    // last burning effect of its list gives its burning.
    void reload_data();

protected:
    void _enter_tree() override;
};

}  // namespace game
