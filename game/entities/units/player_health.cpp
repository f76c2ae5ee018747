// The player's health: armour, being hit and the moment out of reach after it, healing,
// regeneration and lifesteal, losing health, the watching eyes, and death with its revive offer.
#include <algorithm>
#include <cmath>

#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/effects_table.h"
#include "game/effects/item_exploding_effect.h"
#include "game/entities/units/player.h"
#include "game/entities/units/player/player_life_bar.h"
#include "game/entities/units/player/running_smoke.h"
#include "game/entities/units/player/weapons_container.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/revive_prompt.h"
#include "game/singletons/run_data.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon_service.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

namespace {

constexpr double SOUND_PITCH_SPREAD = 0.1;
// Regeneration sounds quieter the faster it ticks.
constexpr double FAST_REGEN = 1.0;
constexpr double QUICK_REGEN = 2.5;
constexpr double FAST_REGEN_VOLUME = -15.0;
constexpr double QUICK_REGEN_VOLUME = -10.0;

}  // namespace

// ---- armour and hits ---------------------------------------------------------------------------

int64_t Player::get_dmg_value(int64_t dmg_value, bool armor_applied) {
    // App's invincibility is tested before the armour flag, so it also cancels damage that ignores
    // armour.
    const auto* app = service<App>(*this);
    if (app && app->player_invincible()) return 0;
    if (!armor_applied) return dmg_value;
    const double factor = RunData::get_armor_coef(current_stats.armor);
    // The floor keeps strong armour from absorbing a hit whole: 3 at a factor of 0.1 rounds to 0
    // and comes out as 1.
    return std::max<int64_t>(1, engine::round_to_whole(static_cast<double>(dmg_value) * factor));
}

// Scales linearly between the two limits: 10 damage of 100 health gives 0.1 * 0.4 / 0.15, about
// 0.27 seconds. A dodge, with damage 0, gets the minimum; a maximum health of 0 counts as a full
// share and gets the longest time.
double Player::get_iframes(int64_t damage_taken) const {
    const double share = max_stats.health > 0 ? static_cast<double>(damage_taken) /
                                                    static_cast<double>(max_stats.health)
                                              : 1.0;
    return std::clamp(share * MAX_IFRAMES / IFRAMES_FULL_SHARE, MIN_IFRAMES, MAX_IFRAMES);
}

int64_t Player::take_damage(int64_t value, Hitbox* hitbox, bool dodgeable, bool armor_applied,
                            std::shared_ptr<engine::AudioStream> custom_sound,
                            double base_effect_scale) {
    // Calls in the unit's own form respect the out-of-reach time; only the longer overload can
    // strike through it.
    return take_damage(value, hitbox, dodgeable, armor_applied, std::move(custom_sound),
                       base_effect_scale, false);
}

int64_t Player::take_damage(int64_t value, Hitbox* hitbox, bool dodgeable, bool armor_applied,
                            std::shared_ptr<engine::AudioStream> custom_sound,
                            double base_effect_scale, bool bypass_invincibility) {
    // Healing hitboxes come before the timer check, so they still work while the player is out of
    // reach. The result is 0 because no damage was done.
    if (hitbox && hitbox->is_healing) {
        on_healing_effect(value);
        return 0;
    }
    if (!invincibility_timer_->is_stopped() && !bypass_invincibility) return 0;
    const int64_t damage = Unit::take_damage(value, hitbox, dodgeable, armor_applied,
                                             std::move(custom_sound), base_effect_scale);
    if (damage > 0) {
        for (const auto& waiting : consumables_in_range) {
            if (Consumable* consumable = waiting.get()) consumable->attract_to(this);
        }
    }
    // Starts even when the damage is 0, so a dodge also earns the minimum time. Undodgeable damage
    // leaves the hurtbox and timer alone, which keeps the steady health loss from shielding the
    // player against real hits.
    if (dodgeable) {
        disable_hurtbox();
        invincibility_timer_->start(get_iframes(damage));
    }
    // What follows reacts to health really lost, so a dodge sets off neither the explosion nor the
    // temporary stats.
    if (damage <= 0) return damage;
    auto* run = service<RunData>(*this);
    // The damage numbers come from the stats held in _explode_on_hit_stats, while the effect
    // itself is the first entry of the run's list; further entries are not read here.
    if (run && _explode_on_hit_stats) {
        const engine::Array& entries = run->effects.get(rules::EXPLODE_ON_HIT.key).as_array();
        const auto first = entries.empty() ? nullptr : entries.front().as<ItemExplodingEffect>();
        if (auto* weapons = service<WeaponService>(*this); weapons && first) {
            weapons->explode(*first, get_global_position(), _explode_on_hit_stats->damage,
                             _explode_on_hit_stats->accuracy, _explode_on_hit_stats->crit_chance,
                             _explode_on_hit_stats->crit_damage,
                             _explode_on_hit_stats->burning_data);
        }
    }
    if (run) {
        auto* temp = service<TempStats>(*this);
        for (const StatEntry& entry : rule_entries(run->effects, rules::TEMP_STATS_ON_HIT))
            if (temp) temp->add_stat(entry.stat, entry.value);
    }
    // The regeneration timer stops itself at full health, so a hit has to start it again.
    check_hp_regen();
    return damage;
}

void Player::_on_Hurtbox_area_entered(Hitbox* hitbox) {
    // Covers both the open offer and the grace after it: the hitbox is dropped before the unit's
    // own handling sees it.
    if (_reviveing) return;
    Unit::_on_Hurtbox_area_entered(hitbox);
}

void Player::disable_hurtbox() { hurtbox()->disable(); }

void Player::enable_hurtbox() { hurtbox()->enable(); }

void Player::_on_InvincibilityTimer_timeout() {
    // A hit shortly before the wave's end may time out during clean-up; the hurtbox must then stay
    // off.
    if (!cleaning_up) enable_hurtbox();
}

// ---- healing -----------------------------------------------------------------------------------

int64_t Player::heal(int64_t value, bool is_from_torture) {
    if (dead) return 0;
    if (run_effect(rules::TORTURE) > 0 && !is_from_torture) return 0;
    // There is no cap here. on_healing_effect limits the value to the missing health first, and a
    // new caller has to do the same.
    current_stats.health += value;
    // A health above a fallen maximum comes down through here; that is no healing.
    if (value > 0) _total_healed_this_wave += value;
    // A target of 0 means there is nothing to reach, and the flag lets the event go out once only.
    // With a target of 100, a total of 90 and a heal of 15, it reports 105.
    if (!_chal_medicine_completed && _chal_medicine_value > 0 &&
        _total_healed_this_wave >= _chal_medicine_value) {
        _chal_medicine_completed = true;
        if (auto* challenges = service<ChallengeManager>(*this))
            challenges->trigger_challenge_state_event("HEAL", _total_healed_this_wave);
    }
    return value;
}

void Player::play_regen_sound() {
    auto* sounds = service<SoundManager>(*this);
    auto sound = random_sound(hp_regen_sounds);
    if (!sounds || !sound) return;
    const double interval = health_regen_timer_->wait_time;
    // The limits are strict: an interval of 0.8 plays at -15, one of exactly 1.0 at -10, and one
    // of 2.5 at full volume.
    const double volume = interval < FAST_REGEN    ? FAST_REGEN_VOLUME
                          : interval < QUICK_REGEN ? QUICK_REGEN_VOLUME
                                                   : 0.0;
    sounds->play(sound, volume, SOUND_PITCH_SPREAD);
}

void Player::on_healing_effect(int64_t value, bool from_torture) {
    // At 95 of 100 a heal of 10 becomes 5. At 105 of 100 it becomes -5, which heal applies, and
    // the check below then skips the sound and both signals.
    const int64_t amount = std::min(value, max_stats.health - current_stats.health);
    const int64_t restored = heal(amount, from_torture);
    if (restored <= 0) return;
    play_regen_sound();
    health_updated.emit(current_stats.health, max_stats.health);
    healed.emit(this, restored);
}

void Player::_on_HealthRegenTimer_timeout() {
    const double torture = run_effect(rules::TORTURE);
    // Torture replaces the normal regeneration instead of adding to it: with torture 4 and a
    // regeneration of 1, the tick asks for 4.
    const int64_t wanted = torture > 0 ? engine::to_whole(torture) : _hp_regen_val;
    const int64_t amount =
        std::max<int64_t>(0, std::min(wanted, max_stats.health - current_stats.health));
    // The flag gets the tick past the torture check in heal, which refuses other sources.
    on_healing_effect(amount, torture > 0);
    if (current_stats.health >= max_stats.health) health_regen_timer_->stop();
}

void Player::check_hp_regen() {
    const auto* utils = service<Utils>(*this);
    const bool regenerates =
        run_effect(rules::TORTURE) > 0 || (utils && utils->get_stat("stat_hp_regeneration") > 0);
    // A timer already running is left to finish its wait, so repeated hits do not put off the next
    // tick.
    if (regenerates && health_regen_timer_->is_stopped() &&
        current_stats.health < max_stats.health && !cleaning_up) {
        health_regen_timer_->start();
    }
}

void Player::on_lifesteal_effect(int64_t value) {
    if (!lifesteal_timer_->is_stopped()) return;
    // Started before the heal, so an attempt that restores nothing, at full health or under
    // torture, uses up the interval too.
    lifesteal_timer_->start();
    on_healing_effect(value);
}

void Player::on_revive() {
    // Sets the health directly instead of calling heal, so torture cannot refuse it and it does
    // not count toward the wave's healed total.
    current_stats.health = max_stats.health;
    play_regen_sound();
    health_updated.emit(current_stats.health, max_stats.health);
    healed.emit(this, current_stats.health);
}

// ---- losing health and the watching eyes -------------------------------------------------------

void Player::_on_LoseHealthTimer_timeout() {
    // The loss can't be dodged, skips armour and strikes through the out-of-reach time, so a
    // recent hit does not suspend it.
    take_damage(engine::to_whole(run_effect(rules::LOSE_HP_PER_SECOND)), nullptr, false, false,
                nullptr, 1.0, true);
}

void Player::_on_AlienEyesTimer_timeout() {
    auto* run = service<RunData>(*this);
    auto* weapons = service<WeaponService>(*this);
    if (!run || !weapons) return;
    const std::vector<ProjectileEntry> entries = rule_entries(run->effects, rules::ALIEN_EYES);
    if (entries.empty()) return;
    const auto& first_numbers = entries.front().stats;
    if (!first_numbers) return;
    // One set of numbers, from the first entry, serves every projectile; the other entries add
    // only their count and aim.
    const auto numbers = weapons->init_ranged_stats(first_numbers.get());
    if (auto* sounds = service<SoundManager>(*this)) {
        if (auto sound = random_sound(alien_sounds)) sounds->play(sound, 0.0, SOUND_PITCH_SPREAD);
    }
    // Flattened to one element per projectile, so that all entries share a single ring: counts of
    // 2 and 3 give five shots, 72 degrees apart.
    std::vector<bool> aims;
    for (const ProjectileEntry& entry : entries)
        for (int64_t i = 0; i < entry.count; ++i) aims.push_back(entry.auto_target);
    const auto n = static_cast<double>(aims.size());
    for (size_t i = 0; i < aims.size(); ++i) {
        const double direction = 2 * std::numbers::pi * static_cast<double>(i) / n;
        weapons->manage_special_spawn_projectile(*this, *numbers, aims[i],
                                                 _entity_spawner_ref.get(), direction);
    }
}

// ---- death and the revive offer ----------------------------------------------------------------

void Player::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    // Further deaths are ignored during an offer, its grace or after the final death. The outcome
    // is settled in the started task, so a caller can't take the player for dead once this
    // returns.
    if (_reviveing || dead) return;
    start(offer_revive_or_die(knockback_vector, p_cleaning_up));
}

engine::Task<> Player::offer_revive_or_die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    auto* app = service<App>(*this);
    // This pause is held across the wait for an answer. Each way out has to release it: refusal,
    // revival, or _exit_tree when the player leaves first.
    if (app) app->pause();
    auto* custom = service<CustomData>(*this);
    // Without CustomData the count equals the maximum, so no offer is made. Otherwise counts 0 to
    // 2 allow one and 3 does not.
    const int64_t revives = custom ? custom->revives_count.value : MAX_REVIVES;
    const bool offered =
        revives < MAX_REVIVES && app && app->get_play_count() > MIN_PLAY_COUNT_FOR_REVIVE;
    auto* ui = offered ? service<UI>(*this) : nullptr;
    engine::Node* opened = ui ? ui->open(RevivePrompt::NAME) : nullptr;
    auto* panel = dynamic_cast<RevivePrompt*>(opened);
    bool revived = false;
    if (panel) {
        auto* run = service<RunData>(*this);
        if (run && run->revive_remain_count > 0) {
            panel->set_ad_button_visible(true);
            // Spent when the panel opens, whatever the answer turns out to be.
            --run->revive_remain_count;
        } else {
            panel->set_ad_button_visible(false);
        }
        _reviveing = true;
        deal_with_weapon(true);
        // The answer is read as it is given: the panel closes right after. A panel freed
        // before it answers counts as a refusal.
        auto death = std::make_shared<bool>(true);
        // A handle lets the callback find out whether the panel still exists, and the shared flag
        // outlives whichever of task and callback ends first.
        engine::Handle<engine::Node> asked(opened);
        panel->game_revive.connect(this, [death, asked] {
            if (const auto* answer = dynamic_cast<const RevivePrompt*>(asked.get()))
                *death = answer->death;
        });
        // Set only for the length of the wait; _exit_tree reads it to tell whether there is an
        // offer to withdraw.
        offer_ = asked;
        const bool answered = static_cast<bool>(co_await panel->game_revive);
        offer_ = {};
        revived = answered && !*death;
    }
    // Reached with or without a panel, so the weapons are released before either outcome;
    // die_for_good then frees their container.
    deal_with_weapon(false);
    if (!revived) {
        _reviveing = false;
        // Calls past the guard in die, and before unpausing, so the game resumes with the player
        // already dead.
        die_for_good(knockback_vector, p_cleaning_up);
        if (app) app->unpause();
        // Only a final death clears the count that limits the offers; a revival leaves it as it
        // is.
        if (custom) custom->revives_count.set_value(0);
        co_return;
    }
    on_revive();
    if (app) app->unpause();
    // Play is running again here, but _reviveing stays set, so die and the hurtbox handler keep
    // ignoring what reaches them until the grace ends.
    co_await engine::wait_seconds(this, REVIVE_GRACE);
    _reviveing = false;
}

void Player::_exit_tree() {
    // With no offer open there is no pause of ours to release, and unpausing could undo someone
    // else's.
    if (!offer_.get()) return;
    offer_ = {};
    _reviveing = false;
    if (auto* app = service<App>(*this)) app->unpause();
    if (auto* ui = service<UI>(*this)) ui->close(RevivePrompt::NAME);
}

void Player::die_for_good(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    // The unit's death runs first, while the legs, shadow and weapons still exist.
    Unit::die(knockback_vector, p_cleaning_up);
    weapons_->queue_free();
    legs_->queue_free();
    shadow_->queue_free();
    running_smoke_->queue_free();
    for (engine::Sprite* appearance : _item_appearances) appearance->queue_free();
    // The lists and pointers are emptied at once, because the nodes are only queued for freeing;
    // weapons_container(), legs(), shadow() and running_smoke() return null from here on, and
    // callers must check for it.
    _item_appearances.clear();
    current_weapons.clear();
    weapon_datas.clear();
    _sprites.clear();
    weapons_ = nullptr;
    legs_ = nullptr;
    shadow_ = nullptr;
    running_smoke_ = nullptr;
}

}  // namespace game
