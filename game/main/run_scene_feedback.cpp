// The run scene and the fight's feedback: every arrival's hits, heals, boosts, slows and changes
// of state go to the screen shaker, the vibration, the effects manager and the floating texts.
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/neutral.h"
#include "game/entities/units/player.h"
#include "game/main/run_scene.h"
#include "game/singletons/service_access.h"
#include "game/singletons/vibrate_manager.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/visual_effects/screenshaker.h"

namespace game {

// Shared last step for enemies, neutrals and the player: one hit signal feeds both the sparks and
// the damage numbers. Shake, vibration and heals differ by kind of unit, so the callers wire those
// themselves.
void RunScene::connect_visual_effects(Unit& unit) {
    unit.took_damage.connect(effects_manager_, &EffectsManager::_on_unit_took_damage);
    unit.took_damage.connect(floating_text_manager_, &FloatingTextManager::_on_unit_took_damage);
}

// The spawner hands over a plain node, so the cast decides: a node that is not an Enemy gets none
// of this feedback, sparks and numbers included.
void RunScene::connect_enemy_feedback(engine::Node* node) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    if (!enemy) return;
    enemy->took_damage.connect(screenshaker_, &Screenshaker::_on_unit_took_damage);
    if (auto* vibrations = service<VibrateManager>(*this)) {
        // A lambda stands between the two because the signal carries a HitType while the manager
        // takes the type as an int64_t. Without the vibration service only this connection is
        // skipped.
        enemy->took_damage.connect(
            vibrations,
            [vibrations](Unit* unit, int64_t value, engine::Vector2 direction, double amount,
                         bool is_crit, bool is_miss, double effect_scale, HitType hit_type) {
                vibrations->_on_unit_took_damage(unit, value, direction, amount, is_crit, is_miss,
                                                 effect_scale, static_cast<int64_t>(hit_type));
            });
    }
    enemy->stats_boosted.connect(effects_manager_, &EffectsManager::on_enemy_stats_boost);
    enemy->healed.connect(effects_manager_, &EffectsManager::on_enemy_healed);
    enemy->speed_removed.connect(effects_manager_, &EffectsManager::on_enemy_speed_removed);
    enemy->state_changed.connect(floating_text_manager_,
                                 &FloatingTextManager::on_enemy_state_changed);
    connect_visual_effects(*enemy);
}

void RunScene::connect_neutral_feedback(engine::Node* node) {
    // The cast asks for Unit only, as nothing used here is special to neutrals. Their hits shake
    // the screen but are not wired to the vibration.
    auto* neutral = dynamic_cast<Unit*>(node);
    if (!neutral) return;
    neutral->took_damage.connect(screenshaker_, &Screenshaker::_on_unit_took_damage);
    connect_visual_effects(*neutral);
}

// The player's hits go to a shaker handler of their own, not to the one for other units. Their
// vibration is wired in connect_player.
void RunScene::connect_player_feedback(Player& player) {
    player.healed.connect(floating_text_manager_, &FloatingTextManager::_on_player_healed);
    player.took_damage.connect(screenshaker_, &Screenshaker::_on_player_took_damage);
    connect_visual_effects(player);
}

}  // namespace game
