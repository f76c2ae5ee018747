#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "game/entities/units/unit.h"
#include "game/items/weapon_data.h"
#include "game/singletons/weapon_carrier.h"

namespace engine {
class Area2D;
class Sprite;
class Timer;
}  // namespace engine

namespace game {

class Consumable;
class Item;
class ItemAttractArea;
class PlayerLifeBar;
class RunningSmoke;
class Weapon;
class WeaponsContainer;
class WeaponStats;

// The character the user steers in a run: a unit walked by the four movement actions
// (PlayerMovementBehavior: the on-screen joystick, the keys, a gamepad), whose numbers come from
// the run's stats. It carries the run's weapons on a ring around itself and wears the pictures
// of the items that show; it regenerates and heals, is out of reach for a moment after every
// hit, draws pickups in and collects them, and can be revived from death through the revive
// offer ("PanelRevive"). The spawner creates it at each wave's start from its scene (SCENE),
// calls `apply_items_effects` once it is in the scene, then `init`; its body stays when it dies.
//
// Nodes besides the unit's: the timers "LifestealTimer", "InvincibilityTimer",
// "HealthRegenTimer", "LoseHealthTimer"; "Animation/Legs", "Animation/Shadow",
// "Animation/Highlight"; "ItemAttractArea" and "ItemPickupArea"; "Weapons"; "Shield" (shown
// while App's invincibility lasts); "LifeBar"; "RunningSmoke"; "TutorialPlayer" with its timer
// "TimerTutorialPlayer"; "RemoteTransform", the point the camera follows.
//
// Signals besides the unit's:
//   healed(unit, value)  after a heal that restored health, and after a revive (its new health)
class Player : public Unit, public WeaponCarrier {
public:
    static constexpr const char* SCENE = "entities/units/player/player";
    static constexpr int64_t BASE_SPEED = 450;  // pixels a second before the speed stat
    static constexpr double BODY_SIZE = 96.0;
    static constexpr double BODY_RADIUS = 28.0;
    static constexpr double HURTBOX_RADIUS = 32.0;
    static constexpr double PICKUP_RADIUS = 40.0;
    static constexpr int OUTLINE_WIDTH = 6;  // pixels of the picture
    // Seconds out of reach after a hit: the least (a dodge, or 7.5 % of the maximum health or
    // less) and the most (15 % or more).
    static constexpr double MIN_IFRAMES = 0.2;
    static constexpr double MAX_IFRAMES = 0.4;
    static constexpr double IFRAMES_FULL_SHARE = 0.15;
    static constexpr double LIFESTEAL_INTERVAL = 0.1;
    static constexpr double LOSE_HEALTH_INTERVAL = 1.0;
    static constexpr double TUTORIAL_HINT_TIME = 5.0;
    // A revive ignores hits and deaths this long while the game comes back.
    static constexpr double REVIVE_GRACE = 1.0;
    // Revives offered in a run, and from which run on (play count above this).
    static constexpr int64_t MAX_REVIVES = 3;
    static constexpr int64_t MIN_PLAY_COUNT_FOR_REVIVE = 1;
    static constexpr int64_t DEV_DIAMONDS = 50;

    Player();

    // ---- settings of the scene
    std::vector<std::shared_ptr<engine::AudioStream>> hp_regen_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> step_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> alien_sounds;

    // ---- state
    bool not_moving_bonuses_applied = false;
    std::vector<std::shared_ptr<WeaponData>> weapon_datas;  // the carried weapons, in order
    std::vector<engine::Handle<Weapon>> current_weapons;    // their nodes, same order
    // Consumables that came in range at full health; they wait until the player is hurt.
    std::vector<engine::Handle<Consumable>> consumables_in_range;
    std::vector<engine::Node2D*> _sprites;  // what turns with the movement
    std::vector<engine::Sprite*> _item_appearances;
    std::shared_ptr<WeaponStats> _explode_on_hit_stats;
    engine::Timer* _alien_eyes_timer = nullptr;
    int64_t _total_healed_this_wave = 0;
    int64_t _chal_medicine_value = 0;
    bool _chal_medicine_completed = false;
    int64_t _hp_regen_val = 1;
    bool _reviveing = false;

    // ---- called by the spawner and the run scene
    // The run's weapons and looks, then its numbers with full health.
    void apply_items_effects();
    // Health, speed, armour and dodge from the run's stats; health itself only with `force_hp`
    // (never lowered when the maximum falls). Emits `health_updated` when the maximum changed.
    void update_player_stats(bool force_hp = false);
    // Starts regenerating when it is due: something regenerates, the timer is stopped, the
    // health is below the maximum and the wave goes on.
    void check_hp_regen();
    engine::Node2D* get_remote_transform() const { return remote_transform_; }
    // The pickup areas stop seeing gold and coins.
    void disable_gold_pickup();
    // Freezes the player at the wave's end, its body kept.
    void clean_up();
    void update_weapon_highlighting(bool value);
    // The character's own life bar, while the setting "hp_bar_on_character" is on.
    void on_health_updated(int64_t current_val, int64_t max_val);
    // Heals min(value, what is missing); a health above the maximum comes down to it silently.
    void on_healing_effect(int64_t value, bool from_torture = false);
    // At most one heal of `value` each LIFESTEAL_INTERVAL.
    void on_lifesteal_effect(int64_t value);

    // ---- called by other parts
    void add_weapon(const std::shared_ptr<WeaponData>& weapon) override;
    // Removes the weapon held by that very data object; one not carried is reported and
    // changes nothing.
    void remove_weapon(const std::shared_ptr<WeaponData>& weapon_data) override;
    size_t get_nb_weapons() const { return current_weapons.size(); }
    void show_tutorial_player_panel();
    void _on_TimerTutorialPlayer_timeout();
    // App's invincibility began or ended: the shield shows or hides.
    void on_invincible_changed(bool enable);

    // ---- own operations
    void deal_with_weapon(bool stopshoot);
    // The health restored, 0 when dead or when torture allows only its own heals.
    int64_t heal(int64_t value, bool is_from_torture = false);
    // Seconds out of reach after a hit of `damage_taken`.
    double get_iframes(int64_t damage_taken) const;
    void reset_weapons_cd();
    void disable_hurtbox();
    void enable_hurtbox();
    void play_step_sound();
    // Full health again after a revive.
    void on_revive();

    // The outline around the character, shown by the option "character_highlighting".
    void highlight(bool shown);
    bool is_highlighted() const;

    // ---- the unit's operations, replaced
    void update_animation(engine::Vector2 movement) override;
    // Nothing while App's invincibility lasts; with armour the run's armour factor, rounded,
    // at least 1.
    int64_t get_dmg_value(int64_t dmg_value, bool armor_applied = true) override;
    int64_t take_damage(int64_t value, Hitbox* hitbox = nullptr, bool dodgeable = true,
                        bool armor_applied = true,
                        std::shared_ptr<engine::AudioStream> custom_sound = nullptr,
                        double base_effect_scale = 1.0) override;
    // `bypass_invincibility` strikes through the hit's out-of-reach time (not App's).
    int64_t take_damage(int64_t value, Hitbox* hitbox, bool dodgeable, bool armor_applied,
                        std::shared_ptr<engine::AudioStream> custom_sound, double base_effect_scale,
                        bool bypass_invincibility);
    // Offers a revive when one is left, else (or when refused) dies for good.
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;
    // The body stays in the scene.
    void death_animation_finished() override {}
    void _on_Hurtbox_area_entered(Hitbox* hitbox) override;

    // ---- the scene's nodes
    engine::Timer* lifesteal_timer() const { return lifesteal_timer_; }
    engine::Timer* invincibility_timer() const { return invincibility_timer_; }
    engine::Timer* health_regen_timer() const { return health_regen_timer_; }
    engine::Timer* lose_health_timer() const { return lose_health_timer_; }
    ItemAttractArea* item_attract_area() const { return attract_area_; }
    engine::Area2D* item_pickup_area() const { return pickup_area_; }
    WeaponsContainer* weapons_container() const { return weapons_; }
    engine::Sprite* shield() const { return shield_; }
    engine::Sprite* legs() const { return legs_; }
    engine::Sprite* shadow() const { return shadow_; }
    PlayerLifeBar* life_bar() const { return life_bar_; }
    RunningSmoke* running_smoke() const { return running_smoke_; }
    engine::Node2D* tutorial_player() const { return tutorial_player_; }

    engine::Signal<Unit*, int64_t> healed;

protected:
    void _enter_tree() override;
    void _ready() override;
    // A player leaving while its revive offer is open (the run quit from the pause menu) takes
    // the offer and its soft pause with it.
    void _exit_tree() override;
    void _process(double delta) override;

private:
    void load_character_pictures();
    void build_animations();
    void compute_explode_on_hit_stats();
    void play_regen_sound();
    void _on_InvincibilityTimer_timeout();
    void _on_HealthRegenTimer_timeout();
    void _on_LoseHealthTimer_timeout();
    void _on_AlienEyesTimer_timeout();
    void _on_ItemAttractArea_area_entered(engine::Area2D* area);
    void _on_ItemAttractArea_area_exited(engine::Area2D* area);
    void _on_ItemPickupArea_area_entered(engine::Area2D* area);
    void forget_waiting_consumable(const Item* item);
    // The revive offer and what follows it; `die` starts it.
    engine::Task<> offer_revive_or_die(engine::Vector2 knockback_vector, bool p_cleaning_up);
    void die_for_good(engine::Vector2 knockback_vector, bool p_cleaning_up);
    engine::Task<> end_revive_grace();

    engine::Sprite* outline_ = nullptr;
    engine::Sprite* legs_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* shield_ = nullptr;
    engine::Timer* lifesteal_timer_ = nullptr;
    engine::Timer* invincibility_timer_ = nullptr;
    engine::Timer* health_regen_timer_ = nullptr;
    engine::Timer* lose_health_timer_ = nullptr;
    ItemAttractArea* attract_area_ = nullptr;
    engine::Area2D* pickup_area_ = nullptr;
    WeaponsContainer* weapons_ = nullptr;
    PlayerLifeBar* life_bar_ = nullptr;
    RunningSmoke* running_smoke_ = nullptr;
    engine::Node2D* tutorial_player_ = nullptr;
    engine::Timer* tutorial_timer_ = nullptr;
    engine::Node2D* remote_transform_ = nullptr;
    engine::Handle<engine::Node> offer_;  // the revive offer while it is open
};

}  // namespace game
