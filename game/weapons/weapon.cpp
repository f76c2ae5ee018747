#include "game/weapons/weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/weapon_service.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

namespace {
// Entering, the base numbers lose this much of their critical damage (1.5 becomes 1.3).
constexpr double ENTRY_CRIT_DAMAGE_CUT = 0.2;
}  // namespace

Weapon::Weapon(std::string picture) : engine::Node2D("Weapon"), picture_(std::move(picture)) {
    outline_ = add_new<engine::Sprite>("Highlight");
    outline_->hide();
    sprite_ = add_new<engine::Sprite>("Sprite");
    muzzle_ = sprite_->add_new<engine::Node2D>("Muzzle");
    attach_ = add_new<engine::Node2D>("Attach");
    set_physics_process(true);
}

void Weapon::_enter_tree() {
    if (!picture_.empty() && !sprite_->get_texture()) {
        engine::Textures& textures = engine_of(*this).textures();
        auto texture = textures.load(picture_);
        sprite_->set_texture(texture);
        outline_->set_texture(textures.outline_of(texture, OUTLINE_WIDTH));
        const engine::Vector2 size = texture ? texture->size() : engine::Vector2{};
        const double longer = std::max(size.x, size.y);
        if (longer > 0) {
            const double scale = PICTURE_SIZE / longer;
            sprite_->set_scale({scale, scale});
            outline_->set_scale({scale, scale});
            // It hangs by its grip, its muzzle pointing outward.
            attach_->set_position({-size.x * scale / 2, 0});
            muzzle_->set_position({size.x / 2, 0});
        }
    }
    outline_->set_modulate(ItemService::get_color_from_tier(static_cast<int>(tier)));
    if (stats) stats->crit_damage -= ENTRY_CRIT_DAMAGE_CUT;
    init_stats();
    if (const auto* progress = service<ProgressData>(*this))
        update_highlighting(progress->settings.get("weapon_highlighting").to_bool());
}

void Weapon::init_stats(bool /*at_wave_begin*/) {
    const auto* weapons = service<WeaponService>(*this);
    if (!weapons || !stats) return;
    if (const auto* melee = dynamic_cast<const MeleeWeaponStats*>(stats.get())) {
        current_stats = weapons->init_melee_stats(melee, weapon_id, weapon_classes, effects);
    } else if (const auto* ranged = dynamic_cast<const RangedWeaponStats*>(stats.get())) {
        current_stats = weapons->init_ranged_stats(ranged, weapon_id, weapon_classes, effects);
    } else {
        current_stats = weapons->init_base_stats(*stats, weapon_id, weapon_classes, effects);
    }
}

void Weapon::attach(engine::Vector2 attach_to, double attach_idle_angle) {
    set_rotation(attach_idle_angle);
    set_position(attach_to - attach_->get_position().rotated(attach_idle_angle));
    _idle_angle = attach_idle_angle;
    _current_idle_angle = attach_idle_angle;
}

void Weapon::update_highlighting(bool value) { outline_->set_visible(value); }

bool Weapon::is_highlighted() const { return outline_->is_visible(); }

double Weapon::full_cooldown() const {
    const WeaponStats* numbers = current_stats ? current_stats.get() : stats.get();
    return numbers ? static_cast<double>(numbers->cooldown) : 0.0;
}

void Weapon::cut_cooldown() { _current_cooldown = std::min(_current_cooldown, full_cooldown()); }

void Weapon::_physics_process(double delta) {
    _current_idle_angle = _idle_angle;
    if (_stop_shoot) return;
    const double frames = delta / engine::SceneTree::PHYSICS_DELTA;
    _current_cooldown = std::max(0.0, _current_cooldown - frames);
}

}  // namespace game
