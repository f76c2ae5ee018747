/*
 * Gives the attack forms their shared tools: finding the weapon above them, playing one of its
 * sounds, and moving its sprite by a tween that a routine can wait on.
 */
#include "game/weapons/shooting_behaviors/weapon_shooting_behavior.h"

#include "engine/audio/audio_stream.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/scene2d/sprite.h"
#include "game/singletons/sound_player.h"
#include "game/weapons/weapon.h"

namespace game {

// Null when the parent is not a weapon.
Weapon* WeaponShootingBehavior::weapon() const { return dynamic_cast<Weapon*>(_parent); }

void WeaponShootingBehavior::play_shooting_sound() const {
    const Weapon* owner = weapon();
    if (!owner || !owner->current_stats) return;
    const auto& sounds = owner->current_stats->shooting_sounds;
    // An index can only be drawn from a list that has entries. The draw uses the engine's
    // generator, as the shots' spread does.
    if (sounds.empty()) return;
    SoundPlayer* player = owner->context.sounds;
    if (!player) return;
    engine::Engine& eng = engine_of(*this);
    const std::string& path = sounds[eng.rng().pick_index(sounds.size())];
    if (auto sound = eng.resources().load_as<engine::AudioStream>(path)) {
        player->play(sound, static_cast<double>(owner->current_stats->sound_db_mod),
                     Weapon::SOUND_PITCH_RAND);
    }
}

// Does not check the weapon, so callers must have found one first. The tween is created on the
// weapon rather than on this node.
std::shared_ptr<engine::Tween> WeaponShootingBehavior::move_sprite(engine::Vector2 to,
                                                                   double seconds, bool linear,
                                                                   const double* turn_to) const {
    Weapon* owner = weapon();
    engine::Sprite* sprite = owner->sprite();
    auto tween = owner->create_tween();
    // Makes the move and the turn run together; in sequence, a sweep would slide first and rotate
    // afterwards.
    tween->set_parallel(true);
    if (!linear) tween->set_trans(engine::TransitionType::EXPO).set_ease(engine::EaseType::OUT);
    tween->tween_property<engine::Vector2>(
        sprite, [sprite] { return sprite->get_position(); },
        [sprite](const engine::Vector2& p) { sprite->set_position(p); }, to, seconds);
    if (turn_to) {
        tween->tween_property<double>(
            sprite, [sprite] { return sprite->get_rotation(); },
            [sprite](const double& r) { sprite->set_rotation(r); }, *turn_to, seconds);
    }
    return tween;
}

}  // namespace game
