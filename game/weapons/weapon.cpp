/*
 * Runs a carried weapon from aiming to hits. Entering the tree loads the picture and derives the
 * effective numbers; each physics step then aims, counts the cooldown down and fires when
 * `should_shoot` agrees. `shoot` hands the distance to the behavior, which animates the sprite and
 * ends the attack. Hits and kills come back through the hitbox's signals and set off the effects.
 * `stats` holds the base numbers and `current_stats` those in force, so most of the fighting code
 * reads the latter.
 */
#include "game/weapons/weapon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/screen.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/run_rules.h"
#include "game/effects/stat_reader.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/global/nearest_target.h"
#include "game/items/item_catalogue.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/weapons/shooting_behaviors/weapon_shooting_behavior.h"
#include "game/weapons/weapon_arsenal.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

namespace layers = collision_layers;

namespace {
// Entering, the base numbers lose this much of their critical damage (1.5 becomes 1.3).
constexpr double ENTRY_CRIT_DAMAGE_CUT = 0.2;
// Target distances are compared up to this bound.
constexpr int TARGET_DISTANCE_BOUND = 9999;
// A custom cooldown picture gives way to the usual one this many frames before the next attack.
constexpr double COOLDOWN_PICTURE_FRAMES = 10.0;
// The next cooldown is drawn within c +- min(n c / 5, 5 n) for n weapons of cooldown c, and
// never below this.
constexpr double MIN_NEXT_COOLDOWN = 1.0;
constexpr double COOLDOWN_SPREAD_SHARE = 5.0;
constexpr double COOLDOWN_SPREAD_CAP = 5.0;

// The angle brought within (-pi, pi].
double wrapped(double radians) {
    const double turn = 2 * std::numbers::pi;
    double a = std::fmod(radians + std::numbers::pi, turn);
    // `fmod` keeps the sign of its first argument, so a negative rest is lifted by a turn. For
    // 3pi/2 the rest is pi/2 and the result -pi/2; for -pi the rest is 0 and the result pi.
    if (a <= 0) a += turn;
    return a - std::numbers::pi;
}

// Null for an area that is not a hurtbox or does not sit directly under a unit, which the range
// handlers then ignore.
Unit* unit_of_area(engine::Area2D* area) {
    if (!area_as<Hurtbox>(area)) return nullptr;
    return dynamic_cast<Unit*>(area->get_parent());
}
}  // namespace

Weapon::Weapon(std::string picture) : Weapon(std::move(picture), nullptr) {}

Weapon::Weapon(std::string picture, std::unique_ptr<WeaponShootingBehavior> behavior)
    : engine::Node2D("Weapon"), picture_(std::move(picture)) {
    outline_ = add_new<engine::Sprite>("Highlight");
    outline_->hide();
    sprite_ = add_new<engine::Sprite>("Sprite");
    muzzle_ = sprite_->add_new<engine::Node2D>("Muzzle");
    // A child of the sprite, like the muzzle, so both follow the sprite through thrusts, sweeps
    // and kicks.
    hitbox_ = sprite_->add_new<Hitbox>();
    hitbox_->watch(layers::bit(layers::ENEMY_HURTBOX));
    hitbox_->hit_something.connect(this, &Weapon::_on_Hitbox_hit_something);
    attach_ = add_new<engine::Node2D>("Attach");
    range_ = add_new<engine::Area2D>("Range");
    range_shape_ = range_->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(0.0));
    // The range only looks for enemy hurtboxes: it has no layer and is not monitorable, so other
    // areas do not detect it.
    range_->set_collision_layer(0);
    range_->set_collision_mask(layers::bit(layers::ENEMY_HURTBOX));
    range_->set_monitorable(false);
    range_->area_entered.connect(this, [this](engine::Area2D* area) {
        if (Unit* body = unit_of_area(area)) _on_Range_body_entered(body);
    });
    range_->area_exited.connect(this, [this](engine::Area2D* area) {
        if (Unit* body = unit_of_area(area)) _on_Range_body_exited(body);
    });
    // The rest of the class calls `behavior_` unchecked, so there has to be one; the base behavior
    // does nothing when asked to attack.
    if (!behavior) behavior = std::make_unique<WeaponShootingBehavior>();
    behavior_ = add_child(std::move(behavior));
    set_process(true);
    set_physics_process(true);
}

Weapon::~Weapon() = default;

void Weapon::load_picture() {
    // A sprite that already has a texture is left as it is, so entering the tree again does not
    // load it twice.
    if (picture_.empty() || sprite_->get_texture()) return;
    engine::Textures& textures = engine_of(*this).textures();
    auto texture = textures.load(picture_);
    sprite_->set_texture(texture);
    outline_->set_texture(textures.outline_of(texture, OUTLINE_WIDTH));
    const engine::Vector2 size = texture ? texture->size() : engine::Vector2{};
    const double longer = std::max(size.x, size.y);
    // Without a size there is nothing to scale by, and the division below would fail.
    if (longer <= 0) return;
    const double scale = PICTURE_SIZE / longer;
    sprite_->set_scale({scale, scale});
    outline_->set_scale({scale, scale});
    // It hangs by its grip, its muzzle pointing outward; the blade is the picture's length.
    attach_->set_position({-size.x * scale / 2, 0});
    // The muzzle and hitbox sit under the scaled sprite and use the picture's own pixels, while
    // the attach point sits under the weapon and needs the scale applied by hand.
    muzzle_->set_position({size.x / 2, 0});
    hitbox_->set_shape(engine::Shape2D::rectangle(size));
}

void Weapon::_enter_tree() {
    load_picture();
    // Read after loading, as this is the picture put back when a custom cooldown picture ends.
    _original_sprite = sprite_->get_texture();
    disable_hitbox();
    behavior_->init(this);
    outline_->set_modulate(ItemCatalogue::get_color_from_tier(static_cast<int>(tier)));
    // Has to come before `init_stats`, which derives the effective numbers from these.
    if (stats) stats->crit_damage -= ENTRY_CRIT_DAMAGE_CUT;
    init_stats();
    if (context.settings)
        update_highlighting(context.settings->get("weapon_highlighting").to_bool());
    if (!effects.empty()) hitbox_->killed_something.connect(this, &Weapon::on_killed_something);
}

void Weapon::init_stats(bool at_wave_begin) {
    const WeaponArsenal* weapons = context.weapons;
    // Without an arsenal or base numbers `current_stats` stays as it was, possibly null, so its
    // readers on the way to an attack check it first.
    if (!weapons || !stats) return;
    if (const auto* melee = dynamic_cast<const MeleeWeaponStats*>(stats.get())) {
        current_stats = weapons->init_melee_stats(melee, weapon_id, weapon_classes, effects);
    } else if (const auto* ranged = dynamic_cast<const RangedWeaponStats*>(stats.get())) {
        current_stats = weapons->init_ranged_stats(ranged, weapon_id, weapon_classes, effects);
    } else {
        current_stats = weapons->init_base_stats(*stats, weapon_id, weapon_classes, effects);
    }

    // Cleared first, so that an effect the weapon no longer has leaves nothing behind. If several
    // such effects are present, the last one wins, as each call replaces the value.
    hitbox_->projectiles_on_hit.reset();
    for (const auto& effect : effects) {
        const auto* on_hit = dynamic_cast<const ProjectilesOnHitEffect*>(effect.get());
        if (!on_hit || !on_hit->weapon_stats) continue;
        set_projectile_on_hit(on_hit->value, weapons->init_ranged_stats(on_hit->weapon_stats.get()),
                              on_hit->auto_target_enemy);
    }

    const WeaponStats& numbers = *current_stats;
    const RunRules* run = context.run;
    const double crit_stat = run ? run->get_stat("stat_crit_damage") : 0.0;
    hitbox_->effect_scale = numbers.effect_scale;
    // The stat counts in percent: critical damage 1.5 with a stat of 20 becomes 1.5 * 1.2 = 1.8.
    hitbox_->set_damage(numbers.damage, numbers.accuracy, numbers.crit_chance,
                        numbers.crit_damage * (1.0 + 0.01 * crit_stat), numbers.burning_data,
                        numbers.is_healing);
    hitbox_->effects = effects;
    // Otherwise the running cooldown is kept, so refreshing the numbers in mid-wave neither delays
    // nor hastens the next attack.
    if (at_wave_begin) _current_cooldown = static_cast<double>(numbers.cooldown);
    // Wider than the reach, so the weapon can turn to an enemy before it may strike;
    // `should_shoot` tests the real distance.
    const double radius = static_cast<double>(numbers.max_range + DETECTION_RANGE);
    range_shape_->set_shape(engine::Shape2D::circle(radius));
}

void Weapon::set_projectile_on_hit(int64_t nb, std::shared_ptr<RangedWeaponStats> weapon_stats,
                                   bool auto_target_enemy) {
    hitbox_->projectiles_on_hit =
        Hitbox::ProjectilesOnHit{nb, std::move(weapon_stats), auto_target_enemy};
}

void Weapon::attach(engine::Vector2 attach_to, double attach_idle_angle) {
    set_rotation(attach_idle_angle);
    // Places the weapon so that its grip, not its centre, lands on `attach_to`. With the grip at
    // (-20, 0) and angle 0, the weapon sits 20 to the right of that point.
    set_position(attach_to - attach_->get_position().rotated(attach_idle_angle));
    _idle_angle = attach_idle_angle;
    _current_idle_angle = attach_idle_angle;
}

void Weapon::update_highlighting(bool value) {
    outline_->set_visible(value && tier > Tier::COMMON);
}

bool Weapon::is_highlighted() const { return outline_->is_visible(); }

double Weapon::full_cooldown() const {
    // Falls back on the base numbers until the effective ones exist, and on 0 with neither.
    const WeaponStats* numbers = current_stats ? current_stats.get() : stats.get();
    return numbers ? static_cast<double>(numbers->cooldown) : 0.0;
}

// Only ever shortens the wait: with a full cooldown of 30, 50 left becomes 30 and 10 left stays
// 10.
void Weapon::cut_cooldown() { _current_cooldown = std::min(_current_cooldown, full_cooldown()); }

Unit* Weapon::parent_unit() const {
    // The unit is expected two levels up, with one node between it and the weapon; anything else
    // gives null.
    const engine::Node* ring = get_parent();
    return ring ? dynamic_cast<Unit*>(ring->get_parent()) : nullptr;
}

bool Weapon::manual_aim() const {
    const engine::Variant* manual =
        context.settings ? context.settings->find("manual_aim") : nullptr;
    return manual && manual->to_bool();
}

// ---- every step -----------------------------------------------------------------------------

void Weapon::_process(double /*delta*/) {
    // The rotation is wrapped first, so the facing test gets degrees within (-180, 180] however
    // far the weapon has turned.
    const bool right = is_facing_right(wrapped(get_rotation()) * 180.0 / std::numbers::pi);
    sprite_->set_flip_v(!right);
    outline_->set_flip_v(!right);
    // The outline is the sprite's sibling, so it has to copy the attack's moves every frame.
    outline_->set_position(sprite_->get_position());
    outline_->set_rotation(sprite_->get_rotation());
    _current_idle_angle = _idle_angle;
}

void Weapon::_physics_process(double delta) {
    if (_stop_shoot) return;
    aim();
    if (!_is_shooting) {
        const StatReader* run_stats = context.stats;
        // Cooldowns are counted in physics steps: without run stats, a step of normal length takes
        // off 1. The count stands still during an attack, so a long attack adds to the time
        // between two shots.
        const double frames =
            run_stats ? run_stats->physics_one(delta) : delta / engine::SceneTree::PHYSICS_DELTA;
        _current_cooldown = std::max(0.0, _current_cooldown - frames);
    }
    if (_current_cooldown <= COOLDOWN_PICTURE_FRAMES && stats &&
        !stats->custom_on_cooldown_sprite.empty() && sprite_->get_texture() != _original_sprite) {
        sprite_->set_texture(_original_sprite);
    }
    // Comes after `aim`, which refreshes the target and distance that `should_shoot` judges.
    if (should_shoot()) shoot();
}

void Weapon::aim() {
    if (manual_aim()) {
        if (!should_rotate_manual()) return;
        const engine::Vector2 pointer = engine_of(*this).input().get_mouse_position();
        turn_toward(require<engine::Screen>().screen_to_world(pointer));
        return;
    }
    if (_is_shooting) {
        // The target is kept for the whole attack and let go only when it is gone, so the weapon
        // does not swing round to a nearer enemy in mid-strike.
        if (_current_target && is_gone(_current_target->body)) _current_target.reset();
        if (_current_target) {
            turn_toward(_current_target->body->get_global_position());
            // `turn_toward` sets the rotation outright, so this attack's error must be added again
            // at every step or the weapon would snap to perfect aim.
            rotate(_current_shoot_spread);
        }
        return;
    }
    choose_target();
    if (_current_target) {
        turn_toward(_current_target->body->get_global_position());
    } else {
        set_rotation(_current_idle_angle);
    }
}

void Weapon::choose_target() {
    // Must precede the loop, which dereferences every handle. The list then stays unchanged,
    // because `nearest.index` counts in `positions` and is used on `_targets_in_range`.
    std::erase_if(_targets_in_range, is_gone);
    std::vector<engine::Vector2>& positions = target_positions_;  // kept, not to allocate a step
    positions.clear();
    for (const auto& body : _targets_in_range) positions.push_back(body->get_global_position());
    const int min_range = current_stats ? static_cast<int>(current_stats->min_range) : 0;
    const NearestTarget nearest =
        nearest_target(positions, get_global_position(), min_range, TARGET_DISTANCE_BOUND);
    if (nearest.index < 0) {
        _current_target.reset();
        return;
    }
    _current_target =
        Target{_targets_in_range[static_cast<size_t>(nearest.index)], nearest.distance};
}

void Weapon::turn_toward(engine::Vector2 global_point) {
    const engine::Node2D* parent = dynamic_cast<const engine::Node2D*>(get_parent());
    const double parent_rotation = parent ? parent->get_global_rotation() : 0.0;
    // The angle is global but the rotation is local: a target at 1.2 under a parent turned by 0.3
    // needs 0.9.
    set_rotation(get_global_position().angle_to_point(global_point) - parent_rotation);
}

bool Weapon::should_shoot() const {
    // The exact comparison works because the countdown is clamped to 0.0.
    if (_current_cooldown != 0.0 || !current_stats) return false;
    const Unit* owner = parent_unit();
    const RunRules* run = context.run;
    const engine::Variant* while_moving =
        run ? run->effects_table().find(rules::CAN_ATTACK_WHILE_MOVING.key) : nullptr;
    // A missing rule allows attacking on the move; only a stored 0 forbids it, and then only while
    // the owner is moving.
    const bool may_move = !while_moving || while_moving->to_int() != 0;
    if (!may_move && owner && owner->_current_movement != engine::Vector2{}) return false;
    if (_current_target) {
        if (_current_target->body.is_valid()) {
            // The fraction is dropped, so a target at 200.7 is still within a range of 200.
            const auto distance = std::trunc(_current_target->distance);
            if (distance >= static_cast<double>(current_stats->min_range) &&
                distance <= get_max_range())
                return true;
        }
    }
    // Under manual aim the weapon fires without a target in reach, until its owner is cleaning up.
    return manual_aim() && !(owner && owner->cleaning_up);
}

double Weapon::get_max_range() const {
    return current_stats ? static_cast<double>(current_stats->max_range + RANGED_REACH_BONUS) : 0.0;
}

double Weapon::next_cooldown() const {
    // The more weapons the player carries, the more their attacks spread out in time; a
    // weapon outside a player counts as one.
    const auto* player = dynamic_cast<const Player*>(parent_unit());
    const double n =
        player ? static_cast<double>(std::max<size_t>(1, player->get_nb_weapons())) : 1.0;
    const double c = full_cooldown();
    // Six weapons of cooldown 40 give min(48, 30) = 30, a draw from 10 to 70. With cooldown 10
    // they give 12, and the lower end of -2 is raised to 1.
    const double m = std::min(n * c / COOLDOWN_SPREAD_SHARE, n * COOLDOWN_SPREAD_CAP);
    return engine_of(*this).rng().randf_range(std::max(MIN_NEXT_COOLDOWN, c - m), c + m);
}

void Weapon::shoot() {
    // An accuracy of 0.9 turns the weapon by up to 0.1 radians either way; an accuracy of 1 leaves
    // it on target.
    const double spread = 1.0 - current_stats->accuracy;
    _current_shoot_spread = engine_of(*this).rng().randf_range(-spread, spread);
    rotate(_current_shoot_spread);
    // Read after the turn above, so the knockback follows the real direction of the attack.
    hitbox_->set_knockback(-engine::Vector2::from_angle(get_global_rotation()),
                           static_cast<double>(current_stats->knockback));
    const bool manual = manual_aim();
    // Manual aim has no measured target, so the attack is made for the full range.
    const double distance = !manual && _current_target
                                ? _current_target->distance
                                : static_cast<double>(current_stats->max_range);
    behavior_->shoot(distance);
    _current_cooldown = next_cooldown();
    if (stats && !stats->custom_on_cooldown_sprite.empty()) {
        if (auto picture = engine_of(*this).textures().load(stats->custom_on_cooldown_sprite))
            sprite_->set_texture(picture);
    }
}

// ---- the blade, hits and kills ---------------------------------------------------------------

void Weapon::enable_hitbox() { hitbox_->enable(); }

void Weapon::disable_hitbox() {
    hitbox_->disable();
    // Forgets whom the last strike hit, so the next one can hit them again.
    hitbox_->ignored_objects.clear();
}

void Weapon::_on_Hitbox_hit_something(engine::Node* thing_hit) {
    if (RunRules* run = context.run) run->manage_life_steal(current_stats->lifesteal);
    // Keeps one strike from hitting the same body twice; the list lasts until the hitbox is
    // switched off.
    hitbox_->ignored_objects.emplace_back(thing_hit);
    WeaponArsenal* weapons = context.weapons;
    const auto* body = dynamic_cast<const engine::Node2D*>(thing_hit);
    if (!weapons || !body) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    for (const auto& effect : effects) {
        const auto* exploding = dynamic_cast<const ExplodingEffect*>(effect.get());
        // Each exploding effect rolls for itself, so one hit can set off several; other effects
        // use up no roll.
        if (!exploding || !rng.chance(exploding->chance)) continue;
        weapons->explode(*exploding, body->get_global_position(), hitbox_->damage,
                         hitbox_->accuracy, hitbox_->crit_chance, hitbox_->crit_damage,
                         hitbox_->burning_data, hitbox_->is_healing,
                         {engine::Handle<engine::Node>(thing_hit)});
    }
}

void Weapon::on_killed_something(engine::Node* /*thing_killed*/) {
    ++nb_enemies_killed_this_wave;
    RunRules* run = context.run;
    if (!run) return;
    for (const auto& effect : effects) {
        const auto* gain = dynamic_cast<const GainStatEveryKilledEnemiesEffect*>(effect.get());
        // The test for a positive value also guards the remainder against division by zero. A
        // value of 5 pays out at kills 5, 10, 15 and so on.
        if (gain && gain->value > 0 && nb_enemies_killed_this_wave % gain->value == 0)
            run->add_stat(gain->stat, gain->stat_nb);
    }
}

// ---- the range area --------------------------------------------------------------------------

// The dead are dropped as the weapon next aims, rather than on their `died`: a crowd walking in
// and out of six range areas would otherwise make and undo a connection at every crossing.
void Weapon::_on_Range_body_entered(Unit* body) { _targets_in_range.emplace_back(body); }

void Weapon::_on_Range_body_exited(Unit* body) { forget_target(body); }

// Validity is tested first, since a unit that no longer exists cannot be asked whether it is dead.
bool Weapon::is_gone(const engine::Handle<Unit>& body) { return !body.is_valid() || body->dead; }

// Removes the unit from the list and from the current target together, so the weapon does not stay
// fixed on one that walked out. Handles that are no longer valid go as well.
void Weapon::forget_target(const Unit* body) {
    std::erase_if(_targets_in_range, [body](const engine::Handle<Unit>& h) {
        return !h.is_valid() || h.get_unchecked() == body;
    });
    if (_current_target &&
        (!_current_target->body.is_valid() || _current_target->body.get_unchecked() == body))
        _current_target.reset();
}

}  // namespace game
