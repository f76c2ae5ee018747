// The run scene and its player: the wave's starting health, the player's health shown on the
// HUD, the vignette and the life text, its hits felt and the run's heals handed to it; its death
// ends the run at the wave end (run_scene_wave_end.cpp).
#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/entities/units/player.h"
#include "game/main/run_scene.h"
#include "game/main/wave_end.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/vibrate_manager.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "game/visual_effects/damage_vignette.h"

namespace game {

namespace {
// Percent. For the next wave's one-off share it also means that no such share is waiting.
constexpr int64_t FULL_SHARE = 100;
}  // namespace

// Works from max_stats, so the maximum must be settled before this is called. It writes
// current_stats directly, and connect_player then reads the result to fill the displays.
void RunScene::set_starting_health(Player& player, RunData& run) {
    // The fraction is cut off, then raised to at least 1 so that the player never starts with no
    // health: 50 percent of 15 gives 7, and 50 percent of 1 gives 1, not 0.
    const auto share_of_max = [&player](double percent) {
        return std::max<int64_t>(
            1, static_cast<int64_t>(static_cast<double>(player.max_stats.health) * percent / 100));
    };
    player.current_stats.health = share_of_max(rule_number(run.effects, rules::HP_START_WAVE));
    const double next_wave = rule_number(run.effects, rules::HP_START_NEXT_WAVE);
    // The one-off share replaces the regular one, they do not multiply: with 50 for every wave and
    // 80 for the next, a maximum of 20 starts at 16.
    if (next_wave != FULL_SHARE) {
        player.current_stats.health = share_of_max(next_wave);
        // Used up here by going back to 100, otherwise the following waves would start with it
        // too.
        set_rule_number(run.effects, rules::HP_START_NEXT_WAVE, FULL_SHARE);
    }
}

// The signals tell only of later changes, so the current health is first pushed by hand to the
// vignette, the bar and the label, and the same receivers are connected afterwards.
void RunScene::connect_player(Player& player) {
    player.check_hp_regen();
    const int64_t health = player.current_stats.health;
    const int64_t max_health = player.max_stats.health;
    damage_vignette_->update_from_hp(health, max_health);
    hud_->life_bar->update_value(static_cast<double>(health), static_cast<double>(max_health));
    const auto* progress = service<ProgressData>(*this);
    // Read once, as the player arrives. A change made in the options during the wave comes through
    // on_hp_bar_on_character_changed.
    if (progress && progress->settings.get("hp_bar_on_character").to_bool()) {
        player.on_health_updated(health, max_health);
        player.health_updated.connect(&player, &Player::on_health_updated);
    }
    set_life_label(health, max_health);

    player.health_updated.connect(damage_vignette_, &DamageVignette::update_from_hp);
    player.health_updated.connect(this, [this](int64_t current, int64_t max) {
        hud_->life_bar->update_value(static_cast<double>(current), static_cast<double>(max));
        set_life_label(current, max);
    });
    player.died.connect(wave_end_, &WaveEnd::_on_player_died);
    connect_player_feedback(player);
    player.took_damage.connect(
        this, [this](Unit* unit, int64_t value, engine::Vector2 direction, double amount,
                     bool is_crit, bool is_miss, double effect_scale, HitType hit_type) {
            if (auto* vibrations = service<VibrateManager>(*this)) {
                vibrations->_on_player_took_damage(unit, value, direction, amount, is_crit, is_miss,
                                                   effect_scale, static_cast<int64_t>(hit_type));
            }
            // A hit that took no health still reaches the vibration manager, but does not flash
            // the vignette.
            if (value > 0) damage_vignette_->update_from_taking_damage();
        });
    // The run's data goes on after this wave's player is gone, so the player itself is named as
    // the receiver, for the lambda as well.
    if (auto* run = service<RunData>(*this)) {
        run->healing_effect.connect(&player,
                                    [&player](int64_t value) { player.on_healing_effect(value); });
        run->lifesteal_effect.connect(&player, &Player::on_lifesteal_effect);
    }
}

// Health below zero is shown as 0: -4 of 20 reads "0 / 20".
void RunScene::set_life_label(int64_t current, int64_t max) {
    hud_->life_label->set_text(std::to_string(std::max<int64_t>(0, current)) + " / " +
                               std::to_string(max));
}

}  // namespace game
