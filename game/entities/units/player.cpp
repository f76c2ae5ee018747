// The player's make-up, numbers, looks, movement, pickups, weapons and developer keys; its
// health, damage and revive are in player_health.cpp.
#include "game/entities/units/player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/textures.h"
#include "engine/scene2d/shapes2d.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/effects_table.h"
#include "game/effects/item_exploding_effect.h"
#include "game/effects/projectile_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/entities/units/movement_behaviors/player_movement_behavior.h"
#include "game/entities/units/player/item_attract_area.h"
#include "game/entities/units/player/player_life_bar.h"
#include "game/entities/units/player/running_smoke.h"
#include "game/entities/units/player/weapons_container.h"
#include "game/items/item_appearance_data.h"
#include "game/items/pickups/consumable.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/utils.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_context_source.h"
#include "game/weapons/weapon_service.h"

namespace game {

namespace layers = collision_layers;

namespace {

constexpr std::string_view SHADOW_PICTURE = "res://items/characters/shadow.svg";
constexpr std::string_view SHIELD_PICTURE = "res://items/characters/shield.svg";
constexpr double SHIELD_SIZE = 128.0;
constexpr engine::Vector2 LIFE_BAR_AT{0, 62};
constexpr engine::Vector2 SMOKE_AT{0, 40};
constexpr double IDLE_LENGTH = 1.2;
constexpr double MOVE_LENGTH = 0.4;
constexpr double IDLE_BOB = 2.0;  // pixels the body breathes
constexpr double MOVE_BOB = 5.0;  // pixels the body bounces per step
constexpr double STEP_VOLUME = -6.0;
constexpr double SOUND_PITCH_SPREAD = 0.1;
constexpr std::string_view CHAL_MEDICINE = "chal_medicine";

// The picture beside the character's portrait, in its folder ("body.svg", "legs.svg").
std::string beside(const std::string& icon, std::string_view file) {
    const size_t slash = icon.rfind('/');
    if (slash == std::string::npos) return "";
    return icon.substr(0, slash + 1) + std::string(file);
}

// The small arrow that points at the character during the tutorial's gold step.
std::unique_ptr<engine::Node2D> make_tutorial_hint() {
    auto hint = std::make_unique<engine::Node2D>("TutorialPlayer");
    auto* arrow = hint->add_new<engine::Polygon2D>("Arrow");
    // The shaft is 36 wide and runs from y -96 to -84; the head is 60 wide there and narrows to
    // its tip at (0, -64). Since y grows downwards, the arrow points down at the character.
    arrow->set_polygon(
        {{-18, -96}, {18, -96}, {18, -84}, {30, -84}, {0, -64}, {-30, -84}, {-18, -84}});
    arrow->set_color(engine::Color(1.0, 0.85, 0.2, 1.0));
    hint->hide();
    return hint;
}

}  // namespace

// Builds the player's whole node tree once, with its timers, areas and signal connections. What
// depends on the run, the settings or loaded pictures has to wait for _enter_tree and _ready,
// because the services are reached through the tree.
Player::Player() : Unit("Player") {
    shadow_ = animation_node()->add_new<engine::Sprite>("Shadow");
    // Indexes 0 to 2 set the order from the back: shadow, outline, legs, and then what the
    // animation node already held.
    animation_node()->move_child(shadow_, 0);
    outline_ = animation_node()->add_new<engine::Sprite>("Highlight");
    animation_node()->move_child(outline_, 1);
    outline_->hide();
    legs_ = animation_node()->add_new<engine::Sprite>("Legs");
    animation_node()->move_child(legs_, 2);

    lifesteal_timer_ = add_new<engine::Timer>("LifestealTimer");
    lifesteal_timer_->one_shot = true;
    lifesteal_timer_->wait_time = LIFESTEAL_INTERVAL;
    invincibility_timer_ = add_new<engine::Timer>("InvincibilityTimer");
    invincibility_timer_->one_shot = true;
    // Counts in physics steps, so that the time keeps pace with the movement and hits of the
    // simulation rather than with drawn frames.
    invincibility_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    invincibility_timer_->timeout.connect(this, &Player::_on_InvincibilityTimer_timeout);
    health_regen_timer_ = add_new<engine::Timer>("HealthRegenTimer");
    // No wait time is given here: it depends on the regeneration stat and is set in _enter_tree.
    health_regen_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    health_regen_timer_->timeout.connect(this, &Player::_on_HealthRegenTimer_timeout);
    lose_health_timer_ = add_new<engine::Timer>("LoseHealthTimer");
    lose_health_timer_->wait_time = LOSE_HEALTH_INTERVAL;
    lose_health_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    lose_health_timer_->timeout.connect(this, &Player::_on_LoseHealthTimer_timeout);

    attract_area_ = add_new<ItemAttractArea>();
    // The same two layers are watched by the pickup area below. An item reaching this area starts
    // moving to the player, and one reaching the pickup area is collected.
    attract_area_->set_collision_mask(layers::bit(Item::MATERIAL_LAYER_BIT) |
                                      layers::bit(Item::CONSUMABLE_LAYER_BIT));
    attract_area_->area_entered.connect(this, &Player::_on_ItemAttractArea_area_entered);
    attract_area_->area_exited.connect(this, &Player::_on_ItemAttractArea_area_exited);
    pickup_area_ = add_new<engine::Area2D>("ItemPickupArea");
    pickup_area_->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(PICKUP_RADIUS));
    // With no layer of its own and monitorable off, the pickup area detects items but is not
    // detected by other areas.
    pickup_area_->set_collision_layer(0);
    pickup_area_->set_collision_mask(layers::bit(Item::MATERIAL_LAYER_BIT) |
                                     layers::bit(Item::CONSUMABLE_LAYER_BIT));
    pickup_area_->set_monitorable(false);
    pickup_area_->area_entered.connect(this, &Player::_on_ItemPickupArea_area_entered);

    weapons_ = add_new<WeaponsContainer>();
    shield_ = add_new<engine::Sprite>("Shield");
    shield_->hide();
    life_bar_ = add_new<PlayerLifeBar>();
    life_bar_->set_position(LIFE_BAR_AT);
    life_bar_->hide();
    running_smoke_ = add_new<RunningSmoke>();
    running_smoke_->set_position(SMOKE_AT);
    tutorial_player_ = add_child(make_tutorial_hint());
    tutorial_timer_ = tutorial_player_->add_new<engine::Timer>("TimerTutorialPlayer");
    tutorial_timer_->one_shot = true;
    tutorial_timer_->wait_time = TUTORIAL_HINT_TIME;
    tutorial_timer_->timeout.connect(this, &Player::_on_TimerTutorialPlayer_timeout);
    remote_transform_ = add_new<engine::Node2D>("RemoteTransform");

    // update_animation turns the pictures itself, through _sprites, so the base class must not
    // mirror the sprite as well.
    mirror_sprite_with_movement = false;
    stats->speed = BASE_SPEED;
    set_movement_behavior(std::make_unique<PlayerMovementBehavior>());
    collision()->set_shape(engine::Shape2D::circle(BODY_RADIUS));
    set_collision_layer(layers::bit(layers::PLAYER_BODY));
    set_collision_mask(layers::bit(layers::WALLS));
    hurtbox()->set_shape(engine::Shape2D::circle(HURTBOX_RADIUS));
    hurtbox()->watch(layers::bit(layers::ENEMY_HITBOX));
    build_animations();
    set_process(true);
}

void Player::build_animations() {
    // The tracks below write through plain pointers to the sprites and to this player. That holds
    // because the animations belong to a child of the same player as the sprites they move.
    engine::Sprite* body = sprite();
    auto idle = std::make_shared<engine::Animation>();
    idle->length = IDLE_LENGTH;
    idle->loop = true;
    // Negative y is up: the body rises 2 pixels by 0.6 s and is back at 1.2 s. The first and last
    // keys are equal, so the loop has no jump.
    idle->add_value_track<double>("Animation/Sprite:offset:y",
                                  [body](const double& y) {
                                      body->set_offset({0, y});
                                  },
                                  {{0.0, 0.0}, {IDLE_LENGTH / 2, -IDLE_BOB}, {IDLE_LENGTH, 0.0}});
    animation_player()->add_animation("idle", idle);

    auto move = std::make_shared<engine::Animation>();
    move->length = MOVE_LENGTH;
    move->loop = true;
    engine::Sprite* legs = legs_;
    // Two bounces in one loop of 0.4 s: the body is 5 pixels up at 0.1 s and 0.3 s, and down at 0,
    // 0.2 and 0.4 s.
    move->add_value_track<double>("Animation/Sprite:offset:y",
                                  [body](const double& y) {
                                      body->set_offset({0, y});
                                  },
                                  {{0.0, 0.0},
                                   {MOVE_LENGTH / 4, -MOVE_BOB},
                                   {MOVE_LENGTH / 2, 0.0},
                                   {MOVE_LENGTH * 3 / 4, -MOVE_BOB},
                                   {MOVE_LENGTH, 0.0}});
    // The legs swing 0.12 radians one way during the first bounce and as far the other way during
    // the second, so one loop is a pair of steps.
    move->add_value_track<double>("Animation/Legs:rotation",
                                  [legs](const double& r) { legs->set_rotation(r); },
                                  {{0.0, 0.0},
                                   {MOVE_LENGTH / 4, 0.12},
                                   {MOVE_LENGTH / 2, 0.0},
                                   {MOVE_LENGTH * 3 / 4, -0.12},
                                   {MOVE_LENGTH, 0.0}});
    // The sounds fall at 0 and 0.2 s, when the body is at its lowest.
    move->add_method_track(
        {{0.0, [this] { play_step_sound(); }}, {MOVE_LENGTH / 2, [this] { play_step_sound(); }}});
    animation_player()->add_animation("move", move);
}

// ---- entering the scene ------------------------------------------------------------------------

void Player::_enter_tree() {
    Unit::_enter_tree();
    auto* run = service<RunData>(*this);
    // Lets other code reach this player through the run data.
    if (run) run->current_player = engine::Handle<engine::Node>(this);
    tutorial_player_->hide();
    if (const auto* challenges = service<ChallengeService>(*this)) {
        if (const auto chal = challenges->get_chal(CHAL_MEDICINE))
            _chal_medicine_value = chal->value;
    }
    running_smoke_->stop();
    const auto* debug = service<DebugService>(*this);
    if (debug && debug->invulnerable) disable_hurtbox();

    const auto* utils = service<Utils>(*this);
    // Without Utils the regeneration counts as 0, and the timer still gets a valid wait time from
    // it.
    const auto regen = utils ? engine::to_whole(utils->get_stat("stat_hp_regeneration")) : 0;
    health_regen_timer_->wait_time = RunData::get_hp_regeneration_timer(regen);
    // Has to follow the line above: the fixed second replaces the time worked out from the stat,
    // whatever that was.
    if (run_effect(rules::TORTURE) > 0) health_regen_timer_->wait_time = 1.0;
    if (run_effect(rules::DOUBLE_HP_REGEN) > 0) _hp_regen_val = 2;
    compute_explode_on_hit_stats();
    if (run_effect(rules::LOSE_HP_PER_SECOND) > 0) lose_health_timer_->start();
    // The timer exists only for a run that has the effect. Testing the pointer keeps a second
    // entry into the tree from adding another timer and doubling the effect.
    if (run && !run->effects.get(rules::ALIEN_EYES.key).as_array().empty() && !_alien_eyes_timer) {
        _alien_eyes_timer = add_new<engine::Timer>("AlienEyesTimer");
        _alien_eyes_timer->wait_time = static_cast<double>(AlienEyesEffect::ALIEN_EYES_CD);
        _alien_eyes_timer->set_process_callback(engine::Timer::Callback::PHYSICS);
        _alien_eyes_timer->timeout.connect(this, &Player::_on_AlienEyesTimer_timeout);
        _alien_eyes_timer->start();
    }
    if (const auto* progress = service<ProgressData>(*this))
        highlight(progress->settings.get("character_highlighting").to_bool());
}

void Player::_ready() {
    Unit::_ready();
    if (auto* app = service<App>(*this)) {
        // The signal reports changes only, so the present state is applied once by hand; otherwise
        // the shield would not show for a player who is already invincible.
        app->player_invincible_change.connect(this, &Player::on_invincible_changed);
        on_invincible_changed(app->player_invincible());
    }
    engine::ResourceLoader& loader = engine_of(*this).resources();
    auto fill = [&loader](std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                          std::initializer_list<std::string_view> paths) {
        // A list that was filled beforehand is kept as it is. A sound that does not load is left
        // out, so a list can stay empty and those who play from it must allow for that.
        if (!sounds.empty()) return;
        for (std::string_view path : paths) {
            if (auto sound = loader.load_as<engine::AudioStream>(path)) sounds.push_back(sound);
        }
    };
    fill(hp_regen_sounds, {shipped_sounds::PLAYER_REGEN});
    fill(step_sounds, {shipped_sounds::PLAYER_STEP, shipped_sounds::PLAYER_STEP_ALT});
    fill(alien_sounds, {shipped_sounds::PLAYER_ALIEN_EYES});
    load_character_pictures();
    animation_player()->play("idle");
}

void Player::load_character_pictures() {
    engine::Engine& eng = engine_of(*this);
    engine::Textures& textures = eng.textures();
    if (eng.resources().exists(SHIELD_PICTURE)) {
        auto bubble = textures.load(SHIELD_PICTURE);
        shield_->set_texture(bubble);
        // The width is a divisor below, so a missing or empty picture keeps its scale.
        if (bubble && bubble->size().x > 0) {
            // A picture 256 wide gets a scale of 0.5 and so appears 128 wide. Height follows by
            // the same factor.
            const double scale = SHIELD_SIZE / bubble->size().x;
            shield_->set_scale({scale, scale});
        }
    }
    const auto* run = service<RunData>(*this);
    // Without a character the sprites keep whatever texture and scale they had; the shield is
    // already done by then.
    if (!run || !run->current_character || run->current_character->icon.empty()) return;
    const std::string& icon = run->current_character->icon;
    const std::string body = beside(icon, "body.svg");
    const std::string feet = beside(icon, "legs.svg");
    // A character drawn without its body pieces stands as its portrait.
    const bool pieces = eng.resources().exists(body);
    auto look = textures.load(pieces ? body : icon);
    sprite()->set_texture(look);
    // Made from the same picture as the body, so the two match in shape whether the look is a body
    // piece or a portrait.
    outline_->set_texture(textures.outline_of(look, OUTLINE_WIDTH));
    if (pieces && eng.resources().exists(feet)) legs_->set_texture(textures.load(feet));
    if (eng.resources().exists(SHADOW_PICTURE)) shadow_->set_texture(textures.load(SHADOW_PICTURE));
    const engine::Vector2 size = look ? look->size() : engine::Vector2{};
    // Without a usable width there is nothing to divide by, so the scales stay as they are.
    if (size.x <= 0) return;
    // One scale, taken from the body's width, serves all four sprites, so legs, outline and shadow
    // keep their proportions to the body.
    const double scale = BODY_SIZE / size.x;
    for (engine::Sprite* s : {sprite(), outline_, legs_, shadow_}) s->set_scale({scale, scale});
}

// ---- numbers -----------------------------------------------------------------------------------

void Player::apply_items_effects() {
    // Brings the run's weapons and worn items onto the player, then works out the numbers. Each
    // call adds weapons and appearances anew without removing earlier ones, so it is meant to run
    // once for a player.
    if (auto* run = service<RunData>(*this)) {
        for (const auto& weapon : run->weapons) add_weapon(weapon);
        run->sort_appearances();
        engine::Textures& textures = engine_of(*this).textures();
        std::vector<engine::Sprite*> behind;
        for (const auto& appearance : run->appearances_displayed) {
            if (!appearance) continue;
            auto* worn = animation_node()->add_new<engine::Sprite>("Appearance");
            if (!appearance->sprite.empty()) worn->set_texture(textures.load(appearance->sprite));
            // Takes over the body's scale, which load_character_pictures sets in _ready, so this
            // has to come later than that.
            worn->set_scale(sprite()->get_scale());
            _item_appearances.push_back(worn);
            // An appearance at depth -1 or above stays where it was added, over the body. Lower
            // ones are moved to the start of the child list, ahead of even the shadow.
            if (appearance->depth < -1) behind.push_back(worn);
        }
        // Drawn behind the character, the lowest depth furthest back.
        for (size_t i = 0; i < behind.size(); ++i)
            animation_node()->move_child(behind[i], static_cast<int>(i));
    }
    // Gathered after the appearances are in place, because update_animation turns only what is in
    // this list; a picture added later would keep facing the same way.
    _sprites.clear();
    for (engine::Node* child : animation_node()->get_children()) {
        if (auto* turning = dynamic_cast<engine::Node2D*>(child)) _sprites.push_back(turning);
    }
    // The maximums come first, and the full copy after them lets the player start from those
    // numbers.
    update_player_stats();
    current_stats.copy(max_stats);
}

void Player::update_player_stats(bool force_hp) {
    const auto* utils = service<Utils>(*this);
    const auto* run = service<RunData>(*this);
    if (!utils || !run) return;
    // Kept before it is overwritten, so that the end of this method can tell whether the maximum
    // moved.
    const int64_t old_max_health = max_stats.health;
    const double hp_cap = rule_number(run->effects, rules::HP_CAP);
    // Maximum health stays between 1 and the cap: a stat of 40 under a cap of 25 gives 25, and a
    // stat of -5 gives 1. Raising the cap to at least 1 keeps the range valid for std::clamp.
    max_stats.health =
        engine::to_whole(std::clamp(utils->get_stat("stat_max_hp"), 1.0, std::max(1.0, hp_cap)));
    // The stat is a percentage on top of the base speed: a base of 400 with stat_speed at 25 gives
    // 500.
    max_stats.speed = engine::to_whole(static_cast<double>(stats->speed) *
                                       (1 + utils->get_stat("stat_speed") / 100));
    max_stats.armor = engine::to_whole(utils->get_stat("stat_armor"));
    // Both numbers are percentages turned into shares of 1: a stat of 80 under a cap of 60 gives
    // 0.6. There is no lower limit here, so a negative stat gives a negative dodge.
    max_stats.dodge = std::min(rule_number(run->effects, rules::DODGE_CAP) / 100,
                               utils->get_stat("stat_dodge") / 100);
    compute_explode_on_hit_stats();
    current_stats.copy(max_stats, !force_hp);
    // Listeners hear of a changed maximum only. Regeneration is checked again because a higher
    // maximum can leave a player who was at full health with something to regain.
    if (max_stats.health != old_max_health) {
        health_updated.emit(current_stats.health, max_stats.health);
        check_hp_regen();
    }
}

void Player::compute_explode_on_hit_stats() {
    const auto* run = service<RunData>(*this);
    const auto* weapons = service<WeaponService>(*this);
    if (!run || !weapons) return;
    const engine::Array& entries = run->effects.get(rules::EXPLODE_ON_HIT.key).as_array();
    // Only the first entry of the effect counts; further ones are not read here.
    const auto first = entries.empty() ? nullptr : entries.front().as<ItemExplodingEffect>();
    if (!first || !first->stats) {
        // Clears the numbers of an earlier call, so that an effect which is gone, or has no stats,
        // leaves none behind.
        _explode_on_hit_stats.reset();
        return;
    }
    _explode_on_hit_stats =
        weapons->init_base_stats(*first->stats, "", {}, {std::make_shared<ExplodingEffect>()});
}

// ---- looks and movement ------------------------------------------------------------------------

void Player::highlight(bool shown) { outline_->set_visible(shown); }

bool Player::is_highlighted() const { return outline_->is_visible(); }

void Player::update_animation(engine::Vector2 movement) {
    auto* run = service<RunData>(*this);
    auto* temp = service<TempStats>(*this);
    // Read anew at each call; without run data the list is empty and no bonus is added.
    const std::vector<StatEntry> still_bonuses =
        run ? rule_entries(run->effects, rules::TEMP_STATS_WHILE_NOT_MOVING)
            : std::vector<StatEntry>{};
    // Weapon cooldowns are cut on gaining the bonuses as well as on losing them, so that weapons
    // do not wait out a cooldown reckoned with the former stats.
    const auto apply_bonuses = [&](bool add) {
        for (const StatEntry& entry : still_bonuses) {
            if (!temp) continue;
            if (add) {
                temp->add_stat(entry.stat, entry.value);
            } else {
                temp->remove_stat(entry.stat, entry.value);
            }
        }
        reset_weapons_cd();
    };
    // The flag lets each change between standing and walking act once. Without it the bonuses
    // would be added again at every call while the player stands still.
    if (!not_moving_bonuses_applied && !still_bonuses.empty() && movement == engine::Vector2{}) {
        not_moving_bonuses_applied = true;
        apply_bonuses(true);
    } else if (not_moving_bonuses_applied && movement != engine::Vector2{}) {
        not_moving_bonuses_applied = false;
        apply_bonuses(false);
    }

    // The pictures face left unmirrored.
    if (movement.x != 0) {
        for (engine::Node2D* turning : _sprites) {
            engine::Vector2 scale = turning->get_scale();
            // The sign is set on the absolute value, so repeated calls in one direction do not
            // flip the picture back: 0.5 and -0.5 both give -0.5 when moving right. With no
            // sideways movement the last facing stays.
            scale.x = movement.x > 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
            turning->set_scale(scale);
        }
    }

    // Acts only on a change between these two animations. Playing "move" at every call would start
    // it over, and any other animation that is running is left alone.
    const std::string playing = animation_player()->current_animation();
    if (playing == "idle" && movement != engine::Vector2{}) {
        animation_player()->play("move");
        if (running_smoke_) running_smoke_->emit();
    } else if (playing == "move" && movement == engine::Vector2{}) {
        animation_player()->play("idle");
        if (running_smoke_) running_smoke_->stop();
    }
}

void Player::play_step_sound() {
    auto* sounds = service<SoundManager>(*this);
    auto step = random_sound(step_sounds);
    if (sounds && step) sounds->play(step, STEP_VOLUME, SOUND_PITCH_SPREAD);
}

void Player::on_invincible_changed(bool enable) { shield_->set_visible(enable); }

// Shows the hint and starts the one-shot timer, whose timeout hides it again.
void Player::show_tutorial_player_panel() {
    tutorial_player_->show();
    tutorial_timer_->start();
}

void Player::_on_TimerTutorialPlayer_timeout() { tutorial_player_->hide(); }

void Player::on_health_updated(int64_t current_val, int64_t max_val) {
    // The setting is read at each update, so switching the bar on or off shows at the next health
    // change.
    const auto* progress = service<ProgressData>(*this);
    const bool on = progress && progress->settings.get("hp_bar_on_character").to_bool();
    if (!on) {
        if (life_bar_->is_visible()) life_bar_->hide();
        return;
    }
    // The bar appears only while health differs from its maximum; at full health it is hidden but
    // still given the value.
    life_bar_->set_visible(current_val != max_val);
    life_bar_->update_value(current_val, max_val);
}

// ---- the wave's end ----------------------------------------------------------------------------

void Player::disable_gold_pickup() {
    // Clears the material bit alone, in both areas, so consumables can still be drawn in and
    // picked up.
    attract_area_->set_collision_mask_bit(Item::MATERIAL_LAYER_BIT, false);
    pickup_area_->set_collision_mask_bit(Item::MATERIAL_LAYER_BIT, false);
}

void Player::clean_up() {
    // A dead player's animation is left as it is, and only the bar and the outline go. A living
    // one is put back to standing.
    if (dead) {
        life_bar_->hide();
        outline_->hide();
    } else {
        call_deferred([this] {
            if (running_smoke_) running_smoke_->stop();
            animation_player()->play("idle");
        });
    }
    // Takes effect at once, so the player stands still even before the deferred calls below stop
    // the timers and the physics steps.
    _can_move = false;
    _current_movement = {};
    call_deferred([this] {
        health_regen_timer_->stop();
        lose_health_timer_->stop();
        if (_alien_eyes_timer) _alien_eyes_timer->stop();
        set_physics_process(false);
    });
    disable_hurtbox();
    cleaning_up = true;
}

// ---- pickups -----------------------------------------------------------------------------------

void Player::_on_ItemAttractArea_area_entered(engine::Area2D* area) {
    auto* item = dynamic_cast<Item*>(area);
    if (!item) return;
    auto* consumable = dynamic_cast<Consumable*>(item);
    // At full health a consumable is not drawn in but put on the waiting list; a player at 9 of 10
    // attracts it at once. Materials are attracted at any health.
    if (consumable && current_stats.health >= max_stats.health) {
        consumables_in_range.emplace_back(consumable);
        return;
    }
    item->attract_to(this);
}

void Player::_on_ItemAttractArea_area_exited(engine::Area2D* area) {
    // An area that is no Item becomes null in the cast, which forget_waiting_consumable ignores.
    forget_waiting_consumable(dynamic_cast<Item*>(area));
}

void Player::_on_ItemPickupArea_area_entered(engine::Area2D* area) {
    auto* item = dynamic_cast<Item*>(area);
    if (!item) return;
    item->pickup();
    // A consumable touched at full health is still on the waiting list, so it has to be taken off
    // here too.
    forget_waiting_consumable(item);
}

void Player::forget_waiting_consumable(const Item* item) {
    if (!item) return;
    // Also drops handles whose consumable no longer exists, which keeps the list from filling up
    // with empty ones.
    std::erase_if(consumables_in_range, [item](const engine::Handle<Consumable>& waiting) {
        return !waiting.get() || waiting.get() == item;
    });
}

// ---- weapons -----------------------------------------------------------------------------------

namespace {

// Passes over handles whose weapon is gone. The plain pointers are for use at once, not for
// keeping, since they do not notice a weapon being freed.
std::vector<Weapon*> live_weapons(const std::vector<engine::Handle<Weapon>>& handles) {
    std::vector<Weapon*> weapons;
    for (const auto& handle : handles) {
        if (Weapon* weapon = handle.get()) weapons.push_back(weapon);
    }
    return weapons;
}

}  // namespace

void Player::add_weapon(const std::shared_ptr<WeaponData>& weapon) {
    // A player dead for good carries nothing any more.
    if (!weapon || !weapons_) return;
    engine::Engine& eng = engine_of(*this);
    // The scene hands over a general node, and the cast finds out whether it is a weapon. If it is
    // not, the node is replaced and destroyed by the assignment in the fallback.
    std::unique_ptr<engine::Node> made = eng.scenes().instance(weapon->scene);
    auto* as_weapon = dynamic_cast<Weapon*>(made.get());
    if (!as_weapon) {
        // A weapon without its scene still counts; it shows and fights as a bare weapon.
        eng.log().error("player: no weapon scene at \"" + weapon->scene + "\" for " +
                        weapon->my_id);
        made = std::make_unique<Weapon>(weapon->icon);
        as_weapon = static_cast<Weapon*>(made.get());
    }
    // Ownership moves from the general pointer to the typed one. The release has to come first, so
    // that two owners do not hold the same object and free it twice.
    made.release();
    std::unique_ptr<Weapon> node(as_weapon);
    // The node gets its own copy of the stats, and below of each effect, so changes made to them
    // in a fight do not reach the run's WeaponData.
    if (weapon->stats) node->stats = weapon->stats->duplicate();
    node->weapon_id = weapon->weapon_id;
    node->tier = weapon->tier;
    node->weapon_classes = weapon->weapon_classes;
    node->context = weapon_context(*this);
    for (const auto& effect : weapon->effects) {
        if (effect) node->effects.push_back(effect->duplicate());
    }
    Weapon* added = weapons_->add_child(std::move(node));
    // current_weapons and weapon_datas run in parallel: index i in both is the same weapon. They
    // must grow and shrink together, because remove_weapon finds the data and uses its index for
    // the node.
    current_weapons.emplace_back(added);
    weapon_datas.push_back(weapon);
    // Placement depends on the whole set, so all weapons are laid out again after each addition or
    // removal.
    weapons_->update_weapons_positions(live_weapons(current_weapons));
}

void Player::remove_weapon(const std::shared_ptr<WeaponData>& weapon_data) {
    // Compares pointers, not contents, so the caller has to pass the very object given to
    // add_weapon; an equal copy is not found.
    const auto at = std::find(weapon_datas.begin(), weapon_datas.end(), weapon_data);
    if (!weapon_data || at == weapon_datas.end() || !weapons_) {
        engine_of(*this).log().print("remove_weapon failed");
        return;
    }
    const auto index = at - weapon_datas.begin();
    if (Weapon* weapon = current_weapons[static_cast<size_t>(index)].get()) {
        // remove_child gives back ownership, and reset destroys the weapon at once instead of
        // leaving it for later.
        weapons_->remove_child(weapon).reset();
    }
    // Both entries go even if the node was already gone, which keeps the two lists in step.
    weapon_datas.erase(at);
    current_weapons.erase(current_weapons.begin() + index);
    weapons_->update_weapons_positions(live_weapons(current_weapons));
}

void Player::deal_with_weapon(bool stopshoot) {
    // Sets the same flag on all living weapons: true holds their fire and false lets them shoot
    // again.
    for (Weapon* weapon : live_weapons(current_weapons)) weapon->_stop_shoot = stopshoot;
}

void Player::reset_weapons_cd() {
    for (Weapon* weapon : live_weapons(current_weapons)) weapon->cut_cooldown();
}

void Player::update_weapon_highlighting(bool value) {
    for (Weapon* weapon : live_weapons(current_weapons)) weapon->update_highlighting(value);
}

// ---- developer keys ----------------------------------------------------------------------------

void Player::_process(double /*delta*/) {
    auto* debug = service<DebugService>(*this);
    // The keys below act only with developer_keys switched on in the debug service.
    if (!debug || !debug->developer_keys) return;
    engine::Input& input = engine_of(*this).input();
    if (input.is_action_just_pressed("ui_screenshot")) die();
    auto* currencies = service<Currencies>(*this);
    if (!currencies) return;
    if (input.is_action_just_pressed("ui_plus")) currencies->add_diamond(DEV_DIAMONDS);
    if (input.is_action_just_pressed("ui_minus")) {
        currencies->add_diamond(-DEV_DIAMONDS);
        auto* players = service<PlayerData>(*this);
        // Taking away diamonds can carry the balance below zero; it is then set to zero and saved.
        if (players && players->getPlayer().diamond < 0) {
            players->getPlayer().diamond = 0;
            players->save();
        }
    }
}

}  // namespace game
