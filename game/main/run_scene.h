#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/effects/effects_table.h"
#include "game/items/consumable_data.h"
#include "game/items/item_data.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/items/upgrade_data.h"
#include "game/zones/entity_type.h"
#include "game/zones/zone_data.h"

namespace engine {
class CanvasLayer;
class Control;
class GradientTexture;
class Sprite;
class Timer;
class TextureRect;
class VirtualJoystick;
}  // namespace engine

namespace game {

class ChallengeCompletedUI;
class DamageVignette;
class EffectsManager;
class Entity;
class EntitySpawner;
class FloatingTextManager;
class FocusPause;
class Hud;
class InfoPopup;
class InvadeNotifyUI;
class JoystickControl;
class MyCamera;
class MyTileMap;
class MyTileMapLimits;
class NewItemBoxUI;
class PanelStartItems;
class PanelUpgrade;
class PauseMenu;
class Player;
struct PlayerInfo;
class RunData;
class RunLoot;
class Screenshaker;
class StartChoices;
class UIDimScreen;
class Unit;
class WaveData;
class WaveEnd;
class WaveManager;
class WaveTimer;

// The run scene "main": one wave of a run, loaded afresh for every wave. Nothing of the run
// lives here; the wave, the zone and every rule value are read from RunData and the zone
// service. When it enters the tree it sets the wave up (run_scene_setup.cpp): the arena and the
// camera from the zone (run_scene_arena.cpp), the player, the HUD, the wave clock and the wave
// manager. It owns and wires the parts of the wave's rules: the choices and offers before the
// fight (StartChoices); kills drop loot and pickups pay the run (RunLoot); the wave ends on its
// clock, except the last, which its bosses end (WaveEnd); the pause when the focus goes
// (FocusPause).
//
// Its nodes, by path (the later parts of the run fill the containers):
//   Entities, Births, Items, Consumables   containers of units, birth marks and pickups
//   Projectiles                            the enemies' shots
//   EntitySpawner, WaveManager             who spawns, and when groups fall due
//   EffectsManager, FloatingTextManager    the fight's visual feedback
//   Camera, Camera/Screenshaker            the camera and its shake
//   Map, TileMap (hidden), TileMapLimits   the ground picture, the floor and its border
//   BackgroundLayer/Background             the gradient behind the arena
//   WaveTimer (with TickTimer), EndWaveTimer, HarvestingTimer, FiveSecondsTimer
//   UI                                     the interface layer: HUD, PauseMenu, UpgradesUI,
//                                          ItemBoxUI, StartItemsUI, DimScreen,
//                                          ChallengeCompletedUI, InvadeNotifyUI, DamageVignette,
//                                          InfoPopup, JoyStickControl
//   Loot, WaveEnd, FocusPause, StartChoices  the parts of the wave's rules
class RunScene : public engine::Node2D {
public:
    static constexpr const char* PATH = "main";
    static constexpr double HARVESTING_DELAY = 1.0;
    // The backdrop fades from this to one of the run's background colours.
    static constexpr engine::Color BACKDROP_TOP = engine::Color::from_rgba8(18, 16, 24);

    RunScene();

    // ---- the wave's state
    std::shared_ptr<engine::AudioStream> level_up_sound;
    const PlayerInfo* player_data = nullptr;
    bool in_game_complted = false;
    engine::Handle<Player> _player;
    bool _cleaning_up = false;
    bool _update_stats_on_gold_changed = false;
    int64_t _last_gold_amount_used_to_reload_stats = 0;
    bool _is_chal_ui_displayed = false;
    // The right stick's last direction pushed far enough, which manual aim keeps while it rests.
    engine::Vector2 _last_rjoy_input;

    // ---- what set-up worked out
    // The arena of this wave: the zone's copy, sized by "map_size".
    const std::shared_ptr<ZoneData>& arena() const { return arena_; }
    const std::shared_ptr<WaveData>& wave_data() const { return wave_data_; }
    bool is_last_wave() const;

    // ---- nodes
    RunLoot* loot() const { return loot_; }
    WaveEnd* wave_end() const { return wave_end_; }
    StartChoices* start_choices() const { return start_choices_; }
    WaveTimer* wave_timer() const { return wave_timer_; }
    engine::Timer* end_wave_timer() const { return end_wave_timer_; }
    engine::Timer* harvesting_timer() const { return harvesting_timer_; }
    engine::Timer* five_seconds_timer() const { return five_seconds_timer_; }
    EntitySpawner* spawner() const { return spawner_; }
    WaveManager* wave_manager() const { return wave_manager_; }
    EffectsManager* effects_manager() const { return effects_manager_; }
    FloatingTextManager* floating_text_manager() const { return floating_text_manager_; }
    // The containers of the pickups and of the consumables on the ground.
    engine::Node2D* items() const { return items_; }
    engine::Node2D* consumables() const { return consumables_; }
    MyCamera* camera() const { return camera_; }
    engine::Sprite* map() const { return map_; }
    MyTileMap* floor() const { return floor_; }
    MyTileMapLimits* limits() const { return limits_; }
    engine::TextureRect* background() const { return background_; }
    Hud* hud() const { return hud_; }
    PauseMenu* pause_menu() const { return pause_menu_; }
    PanelUpgrade* upgrades_ui() const { return upgrades_ui_; }
    NewItemBoxUI* item_box_ui() const { return item_box_ui_; }
    PanelStartItems* start_items_ui() const { return start_items_ui_; }
    UIDimScreen* dim_screen() const { return dim_screen_; }
    InvadeNotifyUI* invade_notify_ui() const { return invade_notify_ui_; }
    ChallengeCompletedUI* challenge_completed_ui() const { return challenge_completed_ui_; }
    JoystickControl* joystick_control() const { return joystick_control_; }
    engine::VirtualJoystick* joystick() const;

    void init_camera();  // run_scene_arena.cpp
    // The player's and the weapons' numbers worked out again from the run's stats.
    void reload_stats(bool forece_hp = false);
    void set_level_label();
    // Given back, the joystick stays out of sight until the next touch shows it.
    void hide_joystick(bool hidden);

    engine::Signal<std::string, int64_t> upgrade_to_process_added;  // icon, level

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The developer shortcuts, read every frame.
    void _process(double delta) override;

private:
    // ---- set-up (run_scene_setup.cpp), in the order it runs
    void reset_revives_at_run_start();
    void pay_first_run_reward();
    void apply_background();
    void load_zone_pictures();
    void build_arena();
    void write_wave_title();
    void start_wave_clock();
    void connect_run_signals();
    void apply_start_of_wave_gold();
    void count_wave_start();
    void unlock_first_modules();

    // ---- the running wave
    // While the run burns, the structures rework their numbers (run_scene_structures.cpp).
    void reload_structures_when_burning();
    void on_stat_updated();
    void on_gold_changed(int64_t gold);
    void on_bonus_gold_changed(int64_t value);
    void on_levelled_up();
    void on_tick_started();
    void on_app_paused();
    void on_app_unpaused();
    void on_character_highlighting_changed(bool value);
    void on_weapon_highlighting_changed(bool value);
    void on_hp_bar_on_character_changed(bool value);
    // The achievement popup's `started` and `finished`.
    void on_chal_popup();
    void on_chal_popout();
    // With manual aim on a gamepad, the pointer that the weapons follow stands out from the
    // player along the right stick, or along its last push while it rests.
    void aim_with_right_stick();
    void on_ui_element_mouse_entered(engine::Control* ui_element, const std::string& text);
    void on_ui_element_mouse_exited(engine::Control* ui_element);

    // ---- connected by the scene
    void _on_FiveSecondsTimer_timeout();
    void _on_EntitySpawner_player_spawned(Player* player);
    // The share of the maximum health the wave starts with, the next wave's one-off share first.
    static void set_starting_health(Player& player, RunData& run);
    // The player's health to the HUD, the vignette and the life text; its hits and death to the
    // scene; the run's heals to the player.
    void connect_player(Player& player);
    void set_life_label(int64_t current, int64_t max);
    void _on_EntitySpawner_enemy_spawned(engine::Node* enemy);
    void _on_EntitySpawner_neutral_spawned(engine::Node* neutral);
    // Deaths from the units' `died`, to the loot and, for a boss, to the wave's end; none pays
    // once the room is being cleaned up.
    void _on_enemy_died(Entity* enemy);
    void _on_neutral_died(Entity* neutral);
    // ---- the fight's feedback for the arrivals (run_scene_feedback.cpp)
    // A unit's hits to the sparks and the damage numbers.
    void connect_visual_effects(Unit& unit);
    // An enemy's hits to the shake and the vibration, its heals, boosts, slows and changes of
    // state to their bursts and texts, then its hits to the sparks and numbers.
    void connect_enemy_feedback(engine::Node* enemy);
    void connect_neutral_feedback(engine::Node* neutral);
    // The player's heals to the texts, its hits to the shake, the sparks and the numbers.
    void connect_player_feedback(Player& player);
    void _on_UIBonusGold_mouse_entered();
    void _on_UIBonusGold_mouse_exited();
    void _on_PauseButton_pressed();
    void _on_PauseMenu_unpaused();

    std::shared_ptr<ZoneData> arena_;
    std::shared_ptr<WaveData> wave_data_;

    engine::Node2D* entities_ = nullptr;
    engine::Node2D* births_ = nullptr;
    engine::Node2D* items_ = nullptr;
    engine::Node2D* consumables_ = nullptr;
    EntitySpawner* spawner_ = nullptr;
    WaveManager* wave_manager_ = nullptr;
    EffectsManager* effects_manager_ = nullptr;
    FloatingTextManager* floating_text_manager_ = nullptr;
    MyCamera* camera_ = nullptr;
    Screenshaker* screenshaker_ = nullptr;
    engine::Sprite* map_ = nullptr;
    MyTileMap* floor_ = nullptr;
    MyTileMapLimits* limits_ = nullptr;
    engine::TextureRect* background_ = nullptr;
    std::shared_ptr<engine::GradientTexture> background_gradient_;
    WaveTimer* wave_timer_ = nullptr;
    engine::Timer* end_wave_timer_ = nullptr;
    engine::Timer* harvesting_timer_ = nullptr;
    engine::Timer* five_seconds_timer_ = nullptr;
    engine::CanvasLayer* ui_ = nullptr;
    Hud* hud_ = nullptr;
    PauseMenu* pause_menu_ = nullptr;
    PanelUpgrade* upgrades_ui_ = nullptr;
    NewItemBoxUI* item_box_ui_ = nullptr;
    PanelStartItems* start_items_ui_ = nullptr;
    UIDimScreen* dim_screen_ = nullptr;
    ChallengeCompletedUI* challenge_completed_ui_ = nullptr;
    InvadeNotifyUI* invade_notify_ui_ = nullptr;
    DamageVignette* damage_vignette_ = nullptr;
    InfoPopup* info_popup_ = nullptr;
    JoystickControl* joystick_control_ = nullptr;
    RunLoot* loot_ = nullptr;
    WaveEnd* wave_end_ = nullptr;
    FocusPause* focus_pause_ = nullptr;
    StartChoices* start_choices_ = nullptr;
};

}  // namespace game
