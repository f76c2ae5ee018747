/*
 * Builds the two animations an enemy's picture plays, out of keys on its sprite's scale and tint.
 * The shoot animation also carries the attack, as its method keys call `start_shoot` and `shoot`
 * on the enemy. Both hold plain pointers or references to the enemy or its sprite, so neither may
 * be played once that enemy is gone.
 */
#include "game/entities/units/enemies/enemy_animations.h"

#include <algorithm>

#include "engine/core/animation.h"
#include "engine/math/color.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/enemies/enemy.h"

namespace game {

namespace {
constexpr double IDLE_LENGTH = 1.2;
constexpr double IDLE_SQUASH = 0.04;
constexpr double WIND_UP_SWELL = 0.12;
constexpr engine::Color WIND_UP_TINT{1.0, 0.55, 0.45, 1.0};
}  // namespace

std::shared_ptr<engine::Animation> idle_animation(Enemy& enemy) {
    auto idle = std::make_shared<engine::Animation>();
    idle->length = IDLE_LENGTH;
    idle->loop = true;
    engine::Sprite* sprite = enemy.sprite();
    // Wider and flatter by the same share: 1.04 by 0.96 at 0.6 s. The first and last keys are
    // equal, so the loop has no jump.
    const engine::Vector2 squashed{1 + IDLE_SQUASH, 1 - IDLE_SQUASH};
    idle->add_value_track<engine::Vector2>(
        "Sprite:scale", [sprite](const engine::Vector2& s) { sprite->set_scale(s); },
        {{0.0, {1, 1}}, {IDLE_LENGTH / 2, squashed}, {IDLE_LENGTH, {1, 1}}});
    return idle;
}

std::shared_ptr<engine::Animation> shoot_animation(Enemy& enemy, const ShootTiming& timing) {
    auto shoot = std::make_shared<engine::Animation>();
    shoot->length = timing.length;
    engine::Sprite* sprite = enemy.sprite();
    // The later of the two calls, so that the swell and the tint peak together: with 0.05 and 0.7
    // the peak is at 0.7. It should lie before `length`, where the last key stands.
    const double peak = std::max(timing.start_shoot_at, timing.shoot_at);
    const engine::Vector2 swollen{1 + WIND_UP_SWELL, 1 + WIND_UP_SWELL};
    shoot->add_value_track<engine::Vector2>(
        "Sprite:scale", [sprite](const engine::Vector2& s) { sprite->set_scale(s); },
        {{0.0, {1, 1}}, {peak, swollen}, {timing.length, {1, 1}}});
    shoot->add_value_track<engine::Color>(
        "Sprite:modulate", [sprite](const engine::Color& c) { sprite->set_modulate(c); },
        {{0.0, {1, 1, 1, 1}}, {peak, WIND_UP_TINT}, {timing.length, {1, 1, 1, 1}}});
    shoot->add_method_track({{timing.start_shoot_at, [&enemy] { enemy.start_shoot(); }},
                             {timing.shoot_at, [&enemy] { enemy.shoot(); }}});
    return shoot;
}

}  // namespace game
