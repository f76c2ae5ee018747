#include "game/entities/units/player.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/movement_behaviors/player_movement_behavior.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"

namespace game {

namespace layers = collision_layers;

Player::Player() : Unit("Player") {
    outline_ = animation_node()->add_new<engine::Sprite>("Highlight");
    animation_node()->move_child(outline_, 0);
    outline_->hide();
    stats->speed = BASE_SPEED;
    set_movement_behavior(std::make_unique<PlayerMovementBehavior>());
    collision()->set_shape(engine::Shape2D::circle(BODY_RADIUS));
    set_collision_layer(layers::bit(layers::PLAYER_BODY));
    set_collision_mask(layers::bit(layers::WALLS));
    hurtbox()->set_shape(engine::Shape2D::circle(HURTBOX_RADIUS));
    hurtbox()->watch(layers::bit(layers::ENEMY_HITBOX));
}

void Player::_ready() {
    Unit::_ready();
    auto* run = service<RunData>(*this);
    if (run) run->current_player = engine::Handle<engine::Node>(this);
    if (!run || !run->current_character || run->current_character->icon.empty()) return;
    engine::Textures& textures = engine_of(*this).textures();
    auto portrait = textures.load(run->current_character->icon);
    sprite()->set_texture(portrait);
    outline_->set_texture(textures.outline_of(portrait, OUTLINE_WIDTH));
    const engine::Vector2 size = portrait->size();
    if (size.x <= 0) return;
    const double scale = BODY_SIZE / size.x;
    sprite()->set_scale({scale, scale});
    outline_->set_scale({scale, scale});
    if (const auto* progress = service<ProgressData>(*this))
        highlight(progress->settings.get("character_highlighting").to_bool());
}

void Player::apply_items_effects() {
    if (const auto* run = service<RunData>(*this)) {
        for (const auto& weapon : run->weapons) add_weapon(weapon);
    }
    update_player_stats();
    current_stats.copy(max_stats);
}

void Player::update_player_stats(bool force_hp) {
    const auto* utils = service<Utils>(*this);
    const auto* run = service<RunData>(*this);
    if (!utils || !run) return;
    const int64_t old_max_health = max_stats.health;
    const double hp_cap = run->effect_number("hp_cap");
    max_stats.health =
        engine::to_whole(std::clamp(utils->get_stat("stat_max_hp"), 1.0, std::max(1.0, hp_cap)));
    max_stats.speed = engine::to_whole(static_cast<double>(stats->speed) *
                                       (1 + utils->get_stat("stat_speed") / 100));
    max_stats.armor = engine::to_whole(utils->get_stat("stat_armor"));
    max_stats.dodge =
        std::min(run->effect_number("dodge_cap") / 100, utils->get_stat("stat_dodge") / 100);
    current_stats.copy(max_stats, !force_hp);
    if (max_stats.health != old_max_health)
        health_updated.emit(current_stats.health, max_stats.health);
}

int64_t Player::get_dmg_value(int64_t dmg_value, bool armor_applied) {
    if (!armor_applied) return dmg_value;
    const double factor = RunData::get_armor_coef(current_stats.armor);
    return std::max<int64_t>(1, engine::round_to_whole(static_cast<double>(dmg_value) * factor));
}

void Player::highlight(bool shown) { outline_->set_visible(shown); }

bool Player::is_highlighted() const { return outline_->is_visible(); }

void Player::add_weapon(std::shared_ptr<WeaponData> weapon) {
    weapons.push_back(std::move(weapon));
}

void Player::remove_weapon(size_t index) {
    if (index < weapons.size()) weapons.erase(weapons.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace game
