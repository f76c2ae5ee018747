// The unit's damage pipeline: the hurt handling of a hitbox, armour, dodge, critical hits,
// health and death, the gold of critical kills, the flash and burning.
#include <algorithm>
#include <cmath>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/effects_table.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/particles/burning_particles.h"
#include "game/projectiles/player_projectile.h"
#include "game/singletons/run_data.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager_2d.h"
#include "game/weapons/weapon_service.h"

namespace game {

namespace {

constexpr double SOUND_PITCH_SPREAD = 0.2;
constexpr double BURN_EFFECT_SCALE = 0.1;
constexpr std::string_view GOLD_ON_CRIT_KILL = rules::GOLD_ON_CRIT_KILL.key;

// Gives `into` the five numbers of `from`: written over its record when nobody else holds it,
// else a fresh copy. Burning hits come by the hundred a step.
void copy_burning(std::shared_ptr<BurningData>& into, const BurningData& from) {
    if (!into || into.use_count() != 1) {
        into = from.duplicate();
        return;
    }
    // Must give the same result as the fresh copy above, so a number added to the burning data
    // needs a line here too.
    into->chance = from.chance;
    into->damage = from.damage;
    into->duration = from.duration;
    into->spread = from.spread;
    into->type = from.type;
}

}  // namespace

// Fills only the lists the scene left empty. If a shipped sound fails to load, its list stays
// empty, `random_sound` returns null and `play_sound` stays silent.
void Unit::_ready() {
    engine::ResourceLoader& loader = engine_of(*this).resources();
    auto fill = [&loader](std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                          std::string_view path) {
        if (!sounds.empty()) return;
        if (auto sound = loader.load_as<engine::AudioStream>(path)) sounds.push_back(sound);
    };
    fill(hurt_sounds, shipped_sounds::UNIT_HURT);
    fill(crit_sounds, shipped_sounds::UNIT_CRIT);
    fill(dodge_sounds, shipped_sounds::UNIT_DODGE);
    fill(burn_sounds, shipped_sounds::UNIT_BURN);
}

std::shared_ptr<engine::AudioStream> Unit::random_sound(
    const std::vector<std::shared_ptr<engine::AudioStream>>& sounds) {
    if (sounds.empty()) return nullptr;
    return sounds[engine_of(*this).rng().pick_index(sounds.size())];
}

void Unit::play_sound(const std::shared_ptr<engine::AudioStream>& sound) {
    if (!sound) return;
    if (auto* sounds = sounds_2d_.get(*this))
        sounds->play(sound, get_global_position(), 0.0, SOUND_PITCH_SPREAD, always_play_hurt_sound);
}

// Lights the sprite up until the one-shot timer's timeout sets the parameter back to 0.
void Unit::flash() {
    material_->set_param("flash_modifier", 1.0);
    flash_timer_->start();
}

void Unit::_on_FlashTimer_timeout() { material_->set_param("flash_modifier", 0.0); }

// With armour 3, a hit of 10 deals 7; with armour 12 it still deals 1. Negative armour adds to the
// hit: 10 against -3 deals 13. Without `armor_applied` the value passes unchanged, so a 0 stays 0.
int64_t Unit::get_dmg_value(int64_t dmg_value, bool armor_applied) {
    if (!armor_applied) return dmg_value;
    return std::max<int64_t>(1, dmg_value - current_stats.armor);
}

// Turns one hitbox contact into an explosion or a direct hit, then into extra projectiles and the
// kind's own reaction. A hitbox that deals no damage skips all that but still reports the contact
// through `hit_something`.
void Unit::_on_Hurtbox_area_entered(Hitbox* hitbox) {
    if (!hitbox->active || hitbox->ignores(this)) return;
    if (hitbox->deals_damage) {
        engine::RandomNumberGenerator& rng = engine_of(*this).rng();
        bool exploded = false;
        WeaponService* weapons = weapons_.get(*this);
        // Each exploding effect rolls for itself, so one contact can set off several explosions,
        // each with the hitbox's own damage, critical and burning numbers.
        for (const auto& effect : hitbox->effects) {
            const auto* exploding = dynamic_cast<const ExplodingEffect*>(effect.get());
            if (!exploding || rng.randf() >= exploding->chance) continue;
            exploded = true;
            if (weapons) {
                weapons->explode(*exploding, get_global_position(), hitbox->damage,
                                 hitbox->accuracy, hitbox->crit_chance, hitbox->crit_damage,
                                 hitbox->burning_data, hitbox->is_healing);
            }
        }
        // An explosion's own hitbox does the damage instead.
        if (!exploded) {
            take_damage(hitbox->damage, hitbox);
            const BurningData* burning = hitbox->burning_data.get();
            // A healing hitbox never sets the unit burning, even when the chance comes up.
            if (burning && rng.randf() < burning->chance && !hitbox->is_healing)
                apply_burning(*burning);
        }
        // Comes after the damage and doesn't depend on it, so the projectiles also appear when the
        // hit exploded or was dodged.
        if (const auto& on_hit = hitbox->projectiles_on_hit;
            on_hit && on_hit->weapon_stats && weapons) {
            for (int64_t i = 0; i < on_hit->count; ++i) {
                PlayerProjectile* projectile = weapons->manage_special_spawn_projectile(
                    *this, *on_hit->weapon_stats, on_hit->auto_target_enemy,
                    _entity_spawner_ref.get());
                if (!projectile) continue;
                engine::Handle<PlayerProjectile> shot(projectile);
                engine::Handle<engine::Node> self(this);
                // The new projectile must not hit the unit it springs from. The call runs later,
                // when the projectile may be gone already, so it goes through a handle and is
                // checked first.
                call_deferred([shot, self] {
                    if (PlayerProjectile* p = shot.get()) p->set_ignored_objects({self});
                });
            }
        }
        // Also runs for a hit that was dodged or became an explosion.
        on_hurt();
    }
    hitbox->hit_something.emit(this);
}

// Each source rolls on its own for one gold, with its value as a percentage: two run entries of 50
// give 0, 1 or 2 gold. The hitbox's effects add their rolls to those of the run.
int64_t Unit::gold_on_crit_kill(const Hitbox* hitbox) {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    int64_t gold = 0;
    if (const RunData* data = run()) {
        for (const StatEntry& entry : rule_entries(data->effects, rules::GOLD_ON_CRIT_KILL))
            if (rng.randf() < static_cast<double>(entry.value) / 100) ++gold;
    }
    if (hitbox) {
        for (const auto& effect : hitbox->effects) {
            if (effect && effect->key == GOLD_ON_CRIT_KILL &&
                rng.randf() <= static_cast<double>(effect->value) / 100)
                ++gold;
        }
    }
    return gold;
}

// The order is armour, dodge, critical, health, then death, and the signals go out along the way.
// Without a hitbox there is no critical and no knockback, and `base_effect_scale` is used. The
// result is the damage of the hit, not the health lost: 10 against 3 health left returns 10.
int64_t Unit::take_damage(int64_t value, Hitbox* hitbox, bool dodgeable, bool armor_applied,
                          std::shared_ptr<engine::AudioStream> custom_sound,
                          double base_effect_scale) {
    // Several hitboxes can reach the unit in one step, and burning may go on ticking after death;
    // this keeps them from killing it twice.
    if (dead) return 0;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const double crit_damage = hitbox ? hitbox->crit_damage : 0.0;
    const double crit_chance = hitbox ? hitbox->crit_chance : 0.0;
    const engine::Vector2 knockback_direction =
        hitbox ? hitbox->knockback_direction : engine::Vector2{};
    const double knockback_amount = hitbox ? hitbox->knockback_amount : 0.0;
    const double effect_scale = hitbox ? hitbox->effect_scale : base_effect_scale;

    int64_t damage = get_dmg_value(value, armor_applied);
    // The cap is a percentage and the dodge a share: dodge 0.9 under a cap of 60 gives 0.6.
    // Without a run the cap is 0, so nothing is dodged.
    const double dodge_chance = std::min(current_stats.dodge, run_effect(rules::DODGE_CAP) / 100);
    if (dodgeable && rng.randf() < dodge_chance) {
        damage = 0;
    } else {
        flash();
    }
    std::shared_ptr<engine::AudioStream> sound =
        random_sound(damage == 0 ? dodge_sounds : hurt_sounds);
    bool is_crit = false;
    // A dodged hit has damage 0 and so can't become critical.
    if (damage != 0 && rng.randf() < crit_chance) {
        is_crit = true;
        if (hitbox) hitbox->critically_hit_something.emit(this);
        // Starts again from the raw value, so armour is taken off once, after the multiplication.
        // A value of 7 at 1.5 is 10.5, raised to 11, and armour 3 leaves 8; multiplying the
        // already reduced 4 would give only 6.
        damage = get_dmg_value(
            static_cast<int64_t>(std::ceil(static_cast<double>(value) * crit_damage)), true);
        sound = random_sound(crit_sounds);
    }
    if (custom_sound) sound = std::move(custom_sound);
    play_sound(sound);

    current_stats.health = std::max<int64_t>(0, current_stats.health - damage);
    // Replaces the earlier push instead of adding to it, so a hit without a hitbox, such as a
    // burning tick, ends the knockback in force.
    _knockback_vector = knockback_direction * knockback_amount;
    health_updated.emit(current_stats.health, max_stats.health);
    HitType hit_type = HitType::NORMAL;
    if (current_stats.health <= 0) {
        if (hitbox) hitbox->killed_something.emit(this);
        // Death overwrites the push set above with one of at least 15, so a weak last hit still
        // throws the body. With no direction it stays zero.
        die(knockback_direction * std::max(knockback_amount, MIN_DEATH_KNOCKBACK_AMOUNT));
        if (is_crit) {
            const int64_t gold = gold_on_crit_kill(hitbox);
            if (gold > 0) {
                if (RunData* data = run()) data->add_gold(gold);
                hit_type = HitType::GOLD_ON_CRIT_KILL;
            }
        }
    }
    // Sent last because the hit type is known only after the gold roll, so on a killing hit the
    // listeners get a unit that has already gone through `die`.
    took_damage.emit(this, damage, knockback_direction, knockback_amount, is_crit, false,
                     effect_scale, hit_type);
    return damage;
}

// ---- burning
// ----------------------------------------------------------------------------------------

void Unit::apply_burning(const BurningData& burning_data) {
    // The particles' record takes the newest hit's numbers as they are, while `_burning` keeps the
    // larger of old and new.
    copy_burning(burning_particles_->burning_data, burning_data);
    if (_burning) {
        // Must be compared before the damage is raised below, or the stronger hit's type would
        // never be taken over.
        if (_burning->damage < burning_data.damage) {
            _burning->type = burning_data.type;
            burning_particles_->update_color();
        }
        // Each number is raised on its own: damage 3 for 5 ticks, hit by damage 2 for 8 ticks,
        // becomes damage 3 for 8 ticks.
        _burning->chance = std::max(_burning->chance, burning_data.chance);
        _burning->damage = std::max(_burning->damage, burning_data.damage);
        _burning->duration = std::max(_burning->duration, burning_data.duration);
        _burning->spread = std::max(_burning->spread, burning_data.spread);
    } else {
        play_sound(random_sound(burn_sounds));
        burning_particles_->start_emitting();
        // A copy of its own, because each tick counts the duration down and the caller's record
        // must not run down with it.
        _burning = burning_data.duplicate();
        // Started only for a new burning; restarting it on every hit would keep pushing the next
        // tick back under rapid fire.
        burning_timer_->start();
    }
    if (_burning->spread > 0) burning_particles_->activate_spread();
}

// A tick ignores dodge and armour. The duration counts ticks, not seconds, so 3 means three ticks,
// and a shorter interval deals the same total sooner. On a dead unit `take_damage` does nothing
// and the duration just runs out.
void Unit::_on_BurningTimer_timeout() {
    if (!_burning) return;
    take_damage(static_cast<int64_t>(_burning->damage), nullptr, false, false,
                random_sound(burn_sounds), BURN_EFFECT_SCALE);
    if (!_burning) return;  // a kind's own death may have put it out
    --_burning->duration;
    if (_burning->duration <= 0) {
        _burning.reset();
        burning_timer_->stop();
        burning_particles_->stop_emitting();
        burning_particles_->deactivate_spread();
    } else if (_burning->spread <= 0) {
        burning_particles_->deactivate_spread();
    }
}

}  // namespace game
