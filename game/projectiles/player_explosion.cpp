/*
 * Runs a player's explosion from a pool: a swelling picture, smoke, a sound and a round area that
 * strikes enemy hurtboxes. The constructor builds the child nodes and connections once, and
 * begin_use starts the animation and the timer for each use. The first physics step plays the
 * sound, and each reported hit adds the struck body to the hitbox's ignore list. When the timer
 * runs out the node is released, and reset_for_pool clears what that use left behind.
 */
#include "game/projectiles/player_explosion.h"

#include <algorithm>

#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/render/textures.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

namespace layers = collision_layers;

namespace {

// The burst: the picture swells from half its size and fades; the smoke goes at the start.
std::shared_ptr<engine::Animation> explode_animation(PlayerExplosion& explosion) {
    auto explode = std::make_shared<engine::Animation>();
    explode->length = PlayerExplosion::LIFETIME;
    // The tracks keep this raw pointer and a reference to the explosion, so the animation must not
    // outlive the explosion or be shared with another.
    engine::Sprite* sprite = explosion.sprite();
    explode->add_value_track<engine::Vector2>(
        "Sprite:scale", [sprite](const engine::Vector2& s) { sprite->set_scale(s); },
        {{0.0, {0.5, 0.5}}, {PlayerExplosion::LIFETIME * 0.4, {1.0, 1.0}}});
    // Full size is reached at 40% of the lifetime and fading begins at 50%, so the picture is
    // briefly whole and opaque.
    explode->add_value_track<engine::Color>(
        "Sprite:modulate", [sprite](const engine::Color& c) { sprite->set_modulate(c); },
        {{0.0, engine::Color(1, 1, 1, 1)},
         {PlayerExplosion::LIFETIME * 0.5, engine::Color(1, 1, 1, 1)},
         {PlayerExplosion::LIFETIME, engine::Color(1, 1, 1, 0)}});
    explode->add_method_track({{0.0, [&explosion] { explosion.emit_smoke(); }}});
    return explode;
}

}  // namespace

PlayerExplosion::PlayerExplosion(std::string name) : PooledNode2D(std::move(name)) {
    sprite_ = add_new<engine::Sprite>("Sprite");
    hitbox_ = add_new<Hitbox>();
    hitbox_->set_shape(engine::Shape2D::circle(RADIUS));
    hitbox_->watch(layers::bit(layers::ENEMY_HURTBOX));
    hitbox_->hit_something.connect(this, &PlayerExplosion::_on_Hitbox_hit_something);
    smoke_ = add_new<engine::Particles2D>("ExplosionSmoke");
    smoke_->one_shot = true;
    smoke_->explosiveness = 1.0;
    smoke_->lifetime = 0.3;
    smoke_->spread = 180.0;
    smoke_->initial_velocity_min = 40.0;
    smoke_->initial_velocity_max = 140.0;
    smoke_->gravity = {0, -60};
    smoke_->damping = 80.0;
    smoke_->scale_min = 2.0;
    smoke_->scale_max = 4.0;
    smoke_->color = engine::Color::from_rgba8(120, 112, 104, 200);
    smoke_->color_end = engine::Color::from_rgba8(60, 56, 52, 0);
    animation_player_ = add_new<engine::AnimationPlayer>("AnimationPlayer");
    animation_player_->set_process_callback(engine::AnimationPlayer::Callback::PHYSICS);
    // The sprite has to exist by now, because building the animation reads it and stores the
    // pointer.
    animation_player_->add_animation("explode", explode_animation(*this));
    timer_ = add_new<engine::Timer>("Timer");
    timer_->one_shot = true;
    timer_->wait_time = LIFETIME;
    // The timer and the animation share LIFETIME and both advance in physics steps, so the fade
    // and the release stay together.
    timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    timer_->timeout.connect(this, &PlayerExplosion::_on_Timer_timeout);
    set_physics_process(true);
}

void PlayerExplosion::begin_use() {
    engine::Engine& eng = engine_of(*this);
    // The texture survives reset_for_pool, so it is loaded on first use only; changing `picture`
    // after that has no effect while a texture is set.
    if (!picture.empty() && !sprite_->get_texture() && eng.resources().exists(picture))
        sprite_->set_texture(eng.textures().load(picture));
    // Sounds supplied by the owner are kept; the shipped one only fills an empty list, and if it
    // fails to load the explosion stays silent.
    if (explosion_sounds.empty()) {
        if (auto sound = eng.resources().load_as<engine::AudioStream>(shipped_sounds::EXPLOSION))
            explosion_sounds.push_back(sound);
    }
    const ProgressData* progress = progress_.get(*this);
    const engine::Variant* shown = progress ? progress->settings.find("explosions") : nullptr;
    // A missing setting counts as shown. Only the picture is hidden; the hit area, smoke and sound
    // carry on.
    sprite_->set_visible(!shown || shown->to_bool());
    animation_player_->play("explode");
    timer_->start();
}

// The sound waits for the first physics step, so a position or volume set after begin_use still
// counts.
void PlayerExplosion::_physics_process(double /*delta*/) {
    if (sound_played) return;
    // Set before the tests below, so a muted explosion is also settled after one step.
    sound_played = true;
    if (sound_db_mod <= SILENT_DB || explosion_sounds.empty()) return;
    auto& sounds = required_service<SoundManager2D>(*this);
    const auto& sound =
        explosion_sounds[engine_of(*this).rng().pick_index(explosion_sounds.size())];
    sounds.play(sound, get_global_position(), sound_db_mod, PITCH_RANDOMNESS);
}

void PlayerExplosion::set_damage(int64_t value, double accuracy, double crit_chance,
                                 double crit_damage, std::shared_ptr<BurningData> burning_data,
                                 bool is_healing,
                                 std::vector<engine::Handle<engine::Node>> ignored_objects) {
    hitbox_->set_damage(value, accuracy, crit_chance, crit_damage, std::move(burning_data),
                        is_healing);
    // This replaces the whole list, so calling it in the middle of a burst would forget the bodies
    // already struck.
    hitbox_->ignored_objects = std::move(ignored_objects);
}

void PlayerExplosion::set_area(double p_area) {
    const RunData* run = run_.get(*this);
    const double size = run ? rule_number(run->effects, rules::EXPLOSION_SIZE) : 0.0;
    // With an area of 1 and a size effect of 50 the scale is 1.5; without a run the effect counts
    // as 0. The lower bound keeps an effect of -100 or less from giving a zero or negative scale.
    const double s = std::max(MIN_SCALE, p_area * (1.0 + size / 100.0));
    set_scale({s, s});
}

void PlayerExplosion::set_smoke_amount(int64_t value) {
    // Negative amounts become 0, which emit_smoke takes to mean no smoke. Set it before the
    // animation reaches its smoke key at time 0.
    smoke_->amount = static_cast<int>(std::max<int64_t>(0, value));
}

void PlayerExplosion::emit_smoke() {
    if (smoke_->amount > 0) smoke_->restart();
}

void PlayerExplosion::_on_Hitbox_hit_something(engine::Node* thing_hit) {
    // Once per body, even one that steps out and back in while the burst lasts.
    hitbox_->ignored_objects.emplace_back(thing_hit);
}

void PlayerExplosion::_on_Timer_timeout() { release(); }

void PlayerExplosion::reset_for_pool() {
    sound_db_mod = -10.0;
    sound_played = false;
    // Passing `this` keeps the hit connection made in the constructor, which is not made again,
    // while listeners added by others for this use are dropped.
    hitbox_->reset(this);
    smoke_->set_emitting(false);
    animation_player_->stop();
    // A release that comes before the timeout would otherwise leave the timer running into the
    // node's idle time or next use.
    timer_->stop();
    // The animation may have stopped anywhere and ends fully transparent, so the sprite is put
    // back to full size and opacity.
    sprite_->set_scale({1, 1});
    sprite_->set_modulate(engine::Color(1, 1, 1, 1));
    PooledNode2D::reset_for_pool();
}

}  // namespace game
