#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/scene2d/particles2d.h"
#include "game/effects/burning_data.h"

namespace engine {
class Area2D;
class CollisionShape2D;
}  // namespace engine

namespace game {

class Unit;

// Every unit's flames ("BurningParticles"), coloured by the kind of burning, and its spread area
// ("SpreadArea"), through which a burning unit sets one other unit alight. `burning_data` is
// its copy of the burning last applied to its unit; its spread counts the hops left. While the
// area is on, each physics step passes the burning, one hop shorter, to the first unit in the
// area (in the order they entered) that lives and does not burn yet, and then uses the copy up
// (spread 0): one application of a burning lights at most one more unit.
//
// The area looks at the units' hurtboxes and stays off until its unit burns with a spread, so a
// crowd that does not spread costs nothing (so it is off from the start, whatever the run's
// "burning_spread"); switching it takes effect at the next physics step.
class BurningParticles : public engine::Particles2D {
public:
    static constexpr double SPREAD_RADIUS = 96.0;
    static constexpr int FLAME_AMOUNT = 10;

    // The flames' colours, from the base of a flame to its tip, per kind of burning.
    struct FlameLook {
        engine::Color color;
        engine::Color color_end;
    };
    static constexpr FlameLook RED_MAT{engine::Color::from_rgba8(255, 200, 60),
                                       engine::Color::from_rgba8(230, 40, 20, 0)};
    static constexpr FlameLook BLUE_MAT{engine::Color::from_rgba8(170, 240, 255),
                                        engine::Color::from_rgba8(40, 90, 255, 0)};

    BurningParticles();

    FlameLook red_mat = RED_MAT;
    FlameLook blue_mat = BLUE_MAT;
    std::shared_ptr<BurningData> burning_data;
    std::vector<engine::Handle<Unit>> bodies;

    void start_emitting();
    void stop_emitting();
    // The look of the burning data's kind.
    void update_color();
    void activate_spread();
    void deactivate_spread();
    // Out, with no flame left, no burning and nobody to spread to, as a new unit's.
    void reset_for_reuse();
    // Whether the area is on (as of the last switch asked).
    bool spread_active() const { return spread_on_; }

    engine::Area2D* spread_area() const { return spread_area_; }

protected:
    void _physics_process(double delta) override;
    void process_internal(double delta) override;

private:
    void _on_SpreadArea_area_entered(engine::Area2D* area);
    void _on_SpreadArea_area_exited(engine::Area2D* area);
    Unit* owner_unit() const;

    engine::Area2D* spread_area_ = nullptr;
    engine::CollisionShape2D* spread_shape_ = nullptr;
    bool spread_on_ = false;
};

}  // namespace game
