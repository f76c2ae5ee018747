#include "game/entities/units/player.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

Player::Player() : engine::Node2D("Player") {
    outline_ = add_new<engine::Sprite>("Highlight");
    outline_->hide();
    sprite_ = add_new<engine::Sprite>("Sprite");
    set_physics_process(true);
}

void Player::_ready() {
    const auto* run = service<RunData>(*this);
    if (!run || !run->current_character || run->current_character->icon.empty()) return;
    engine::Textures& textures = engine_of(*this).textures();
    auto picture = textures.load(run->current_character->icon);
    sprite_->set_texture(picture);
    outline_->set_texture(textures.outline_of(picture, OUTLINE_WIDTH));
    const engine::Vector2 size = picture->size();
    if (size.x <= 0) return;
    const double scale = BODY_SIZE / size.x;
    sprite_->set_scale({scale, scale});
    outline_->set_scale({scale, scale});
    if (const auto* progress = service<ProgressData>(*this))
        highlight(progress->settings.get("character_highlighting").to_bool());
}

void Player::highlight(bool shown) { outline_->set_visible(shown); }

bool Player::is_highlighted() const { return outline_->is_visible(); }

void Player::add_weapon(std::shared_ptr<WeaponData> weapon) {
    weapons.push_back(std::move(weapon));
}

void Player::remove_weapon(size_t index) {
    if (index < weapons.size()) weapons.erase(weapons.begin() + static_cast<std::ptrdiff_t>(index));
}

void Player::_physics_process(double delta) {
    const auto* app = service<App>(*this);
    if (app && app->is_app_paused) return;
    const engine::Input& input = engine_of(*this).input();
    engine::Vector2 direction{
        input.get_action_strength("ui_right") - input.get_action_strength("ui_left"),
        input.get_action_strength("ui_down") - input.get_action_strength("ui_up")};
    if (direction.length() > 1) direction = direction.normalized();
    engine::Vector2 at = get_position() + direction * SPEED * delta;
    at.x = std::clamp(at.x, min_position.x, std::max(min_position.x, max_position.x));
    at.y = std::clamp(at.y, min_position.y, std::max(min_position.y, max_position.y));
    set_position(at);
}

}  // namespace game
