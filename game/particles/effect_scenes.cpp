/*
 * Describes the small combat and pickup effects as constant looks and registers a factory for each
 * under its scene path. Most factories go through burst, which builds a MyParticles, copies a look
 * onto it and then recolours it. The hit sparks are built as RecycleParticles, so they outlive a
 * single play, and the hit flash is a HitEffect with no look at all. Textures are given here as
 * paths, which a burst loads when it enters the tree.
 */
#include "game/particles/effect_scenes.h"

#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/math/color.h"
#include "game/particles/my_particles.h"
#include "game/particles/recycle_particles.h"
#include "game/singletons/utils.h"
#include "game/visual_effects/hit_effect/hit_effect.h"

namespace game {

namespace {

// The looks of a burst: how many particles, how long, how fast and wide, in which colours.
struct BurstLook {
    // The looks below are filled in by position, so moving or inserting a field here silently
    // shifts their numbers unless every initializer is changed too.
    int amount = 8;
    double lifetime = 0.5;
    double speed_min = 0;
    double speed_max = 0;
    double spread = 180;  // degrees either way
    engine::Vector2 gravity;
    double scale_min = 1;
    double scale_max = 1;
    engine::Color color;
    engine::Color color_end;
};

// A template so that the caller's own particle type is kept; it needs the fields of
// BurstParticles, `base_amount` among them.
template <class T>
void set_look(T& p, const BurstLook& look) {
    // Both counts are set: `base_amount` is what start multiplies by the effect scale, and
    // `amount` is what it overwrites with the result.
    p.base_amount = look.amount;
    p.amount = look.amount;
    p.lifetime = look.lifetime;
    p.initial_velocity_min = look.speed_min;
    p.initial_velocity_max = look.speed_max;
    p.spread = look.spread;
    p.gravity = look.gravity;
    // Damping follows the top speed, so faster bursts are braked harder: 630 for the sparks at
    // 420, 240 for the pickup pop at 160.
    p.damping = look.speed_max * 1.5;
    p.scale_min = look.scale_min;
    p.scale_max = look.scale_max;
    p.color = look.color;
    p.color_end = look.color_end;
}

// Keeps the red, green and blue and drops only the alpha, so a particle vanishes without drifting
// toward another colour.
constexpr engine::Color faded(engine::Color c) { return {c.r, c.g, c.b, 0.0}; }

constexpr engine::Color HEAL_GREEN = engine::Color::from_rgba8(110, 230, 120);
constexpr engine::Color BOOST_ORANGE = engine::Color::from_rgba8(255, 150, 40);
constexpr engine::Color SLOW_CYAN = engine::Color::from_rgba8(120, 220, 255);
constexpr engine::Color SPARK_HOT = engine::Color::from_rgba8(255, 244, 190);
// Already has alpha 0, so the sparks cool and fade in one blend and need no call to faded.
constexpr engine::Color SPARK_COOL = engine::Color::from_rgba8(255, 120, 40, 0);
constexpr engine::Color COIN_YELLOW = engine::Color::from_rgba8(0xF2, 0xD0, 0x1D);

// Rising from the unit: heals, boosts and slows.
constexpr BurstLook RISING_PLUSES{6,        0.6, 40,  90,         35,
                                  {0, -60}, 0.7, 1.1, HEAL_GREEN, faded(HEAL_GREEN)};
constexpr BurstLook BOOST_RING{10,       0.5, 60,  120,          180,
                               {0, -40}, 1.0, 1.6, BOOST_ORANGE, faded(BOOST_ORANGE)};
constexpr BurstLook SLOW_FLAKES{8,       0.5, 30,  80,        180,
                                {0, 40}, 0.8, 1.3, SLOW_CYAN, faded(SLOW_CYAN)};
// The sparks fly out along the push, fast and short-lived.
constexpr BurstLook SPARKS{10, 0.25, 180, 420, 40, {0, 200}, 0.6, 1.2, SPARK_HOT, SPARK_COOL};
constexpr BurstLook PICKUP_POP{
    8, 0.35, 80, 160, 180, {0, 0}, 0.8, 1.3, Utils::GOLD_COLOR, faded(Utils::GOLD_COLOR)};

std::unique_ptr<engine::Node> burst(const char* name, const BurstLook& look,
                                    std::string_view texture_path, engine::Color tint) {
    auto p = std::make_unique<MyParticles>(name);
    set_look(*p, look);
    // The tint replaces both colours of the look, which lets the two pickup bursts share
    // PICKUP_POP and differ only in colour.
    p->color = tint;
    p->color_end = faded(tint);
    p->texture_path = std::string(texture_path);
    return p;
}

}  // namespace

// The factories capture nothing and read only constants, so they can run long after this function
// returns. Each run builds a new node and hands its ownership to the caller.
void register_effect_scenes(engine::SceneRegistry& scenes) {
    scenes.add(HEAL_PARTICLES_SCENE,
               [] { return burst("HealParticles", RISING_PLUSES, PLUS_PICTURE, HEAL_GREEN); });
    scenes.add(STATS_BOOST_PARTICLES_SCENE,
               [] { return burst("StatsBoostParticles", BOOST_RING, "", BOOST_ORANGE); });
    scenes.add(SPEED_REMOVED_PARTICLES_SCENE,
               [] { return burst("SpeedRemovedParticles", SLOW_FLAKES, "", SLOW_CYAN); });
    scenes.add(GOLD_PICKUP_PARTICLES_SCENE,
               [] { return burst("GoldPickupParticles", PICKUP_POP, "", Utils::GOLD_COLOR); });
    scenes.add(GOLD_COIN_PICKUP_PARTICLES_SCENE,
               [] { return burst("GoldCoinPickupParticles", PICKUP_POP, "", COIN_YELLOW); });
    scenes.add(HIT_PARTICLES_SCENE, [] {
        // The colours stay those of SPARKS here, running from hot to cool, because this factory
        // does not pass through burst and its single tint.
        auto p = std::make_unique<RecycleParticles>("HitParticles");
        set_look(*p, SPARKS);
        p->texture_path = std::string(SPARK_PICTURE);
        return p;
    });
    scenes.add(HIT_EFFECT_SCENE, [] {
        auto effect = std::make_unique<HitEffect>();
        effect->picture = std::string(HIT_EFFECT_PICTURE);
        return effect;
    });
}

}  // namespace game
