#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/items/consumable_data.h"
#include "game/items/item_data.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/items/upgrade_data.h"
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
class Entity;
class DamageVignette;
class EffectsManager;
class EntitySpawner;
class FloatingTextManager;
class Gold;
class GoldCoin;
class Consumable;
class Hud;
class InfoPopup;
class InvadeNotifyUI;
class JoystickControl;
class MyCamera;
class MyTileMap;
class MyTileMapLimits;
class NewItemBoxUI;
class PanelRevive;
class PanelStartItems;
class PanelUpgrade;
class PauseMenu;
class Player;
struct PlayerInfo;
class RunData;
class Screenshaker;
class UIDimScreen;
class Unit;
class WaveData;
class WaveManager;
class WaveTimer;

// The run scene "main": one wave of a run, loaded afresh for every wave. Nothing of the run
// lives here; the wave, the zone and every rule value are read from RunData and the zone
// service. When it enters the tree it sets the wave up (run_scene_setup.cpp): the arena and the
// camera from the zone (run_scene_arena.cpp), the player, the HUD, the wave clock and the wave
// manager, the start-of-run choices and offers (run_scene_choices.cpp). The wave ends on its
// clock, except the last, which its bosses end (run_scene_wave_end.cpp).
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
class RunScene : public engine::Node2D {
public:
    static constexpr const char* PATH = "main";

    static constexpr int64_t EDGE_SIZE = 96;  // camera margin beyond the arena, pixels
    static constexpr int64_t MAX_GOLDS = 50;
    static constexpr int64_t MIN_MAP_SIZE = 12;  // tiles, the least arena width and height
    static constexpr int64_t MOUSE_DIST_FROM_PLAYER_MANUAL_AIM = 200;
    // The camera area reaches this far below the arena, for the HUD at the bottom.
    static constexpr double CAMERA_BOTTOM_EXTRA = 320;
    // The ground picture of a zone (this folder, its row's `map_name`, ".svg"), and the tile of
    // its border in the sub-folder "borders".
    static constexpr const char* MAP_FOLDER = "res://resources/maps/";
    static std::string map_picture_path(const std::string& map_name) {
        return MAP_FOLDER + map_name + ".svg";
    }
    static std::string map_border_path(const std::string& map_name) {
        return MAP_FOLDER + std::string("borders/") + map_name + ".svg";
    }
    // The end-of-wave delay after an ordinary wave.
    static constexpr double END_WAVE_DELAY = 1.5;
    // The end-of-wave delay after the player's death and after the last wave's bosses.
    static constexpr double LOST_END_WAVE_DELAY = 2.5;
    static constexpr double WON_END_WAVE_DELAY = 3.0;
    static constexpr double HARVESTING_DELAY = 1.0;
    static constexpr double FIVE_SECONDS = 5.0;
    // Gold-challenge start picks: ten, drawn as for waves 10 to 19.
    static constexpr int64_t CHALLENGE_PICKS_FIRST_WAVE = 10;
    static constexpr int64_t CHALLENGE_PICKS = 10;
    static constexpr int64_t FIRST_RUN_DIAMONDS = 100;
    // The backdrop fades from this to one of the run's background colours.
    static constexpr engine::Color BACKDROP_TOP = engine::Color::from_rgba8(18, 16, 24);

    RunScene();

    // ---- set in the scene
    // The collectors of leftover gold and coins, and the pickups, by scene path.
    std::string gold_bag_scene{GOLD_BAG_SCENE};
    std::string gold_coin_bag_scene{GOLD_COIN_BAG_SCENE};
    std::string gold_scene{GOLD_SCENE};
    std::string gold_coin_scene{GOLD_COIN_SCENE};
    std::string consumable_scene{CONSUMABLE_SCENE};
    std::vector<std::shared_ptr<engine::AudioStream>> end_wave_sounds;
    std::shared_ptr<engine::AudioStream> level_up_sound;

    // ---- the wave's state
    const PlayerInfo* player_data = nullptr;
    bool in_game_complted = false;
    engine::Handle<Player> _player;
    bool _cleaning_up = false;
    bool _is_run_lost = false;
    bool _is_all_boss_died = false;
    bool _end_wave_timer_timedout = false;
    std::vector<int64_t> _upgrades_to_process;
    std::vector<std::shared_ptr<ConsumableData>> _consumables_to_process;
    int64_t _items_spawned_this_wave = 0;
    int64_t _nb_bosses_borned_this_wave = 0;
    int64_t _all_bosssed_killed_this_wave = 0;
    int64_t _nb_bosses_killed_this_wave = 0;
    bool _update_stats_on_gold_changed = false;
    int64_t _last_gold_amount_used_to_reload_stats = 0;
    bool _is_chal_ui_displayed = false;
    engine::Handle<engine::Node2D> _gold_bag;
    engine::Handle<engine::Node2D> _gold_coin_bag;
    // The wave's pickups lying on the ground, in the order they dropped; a pickup leaves its
    // list when it is picked up.
    std::vector<engine::Handle<Gold>> _golds;
    std::vector<engine::Handle<GoldCoin>> _gold_coins;
    std::vector<engine::Handle<Consumable>> _consumables;

    // ---- what set-up worked out
    // The arena of this wave: the zone's copy, sized by "map_size".
    const std::shared_ptr<ZoneData>& arena() const { return arena_; }
    const std::shared_ptr<WaveData>& wave_data() const { return wave_data_; }
    bool is_last_wave() const;
    // Whether a start choice (the start buff or the gold challenge's picks) was opened.
    bool start_choice_opened() const { return start_choice_opened_; }

    // ---- nodes
    WaveTimer* wave_timer() const { return wave_timer_; }
    engine::Timer* end_wave_timer() const { return end_wave_timer_; }
    engine::Timer* harvesting_timer() const { return harvesting_timer_; }
    engine::Timer* five_seconds_timer() const { return five_seconds_timer_; }
    EntitySpawner* spawner() const { return spawner_; }
    WaveManager* wave_manager() const { return wave_manager_; }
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

    // ---- arena and camera (run_scene_arena.cpp)
    // The zone's size in tiles scaled by 1 + map_size / 100, each way at least MIN_MAP_SIZE.
    static void size_arena(ZoneData& zone, double map_size);
    void init_camera();

    // ---- the wave's end (run_scene_wave_end.cpp)
    void do_WaveTimer_timeout();
    void clean_up_room(bool is_last_wave = false, bool is_run_lost = false);
    // The player died for good (after the revive offer): the run is lost.
    void _on_player_died(Entity* player);
    // A boss of the wave died; the last one of the last wave wins the run.
    void _on_boss_died(Entity* boss);

    // ---- choice handlers
    void on_upgrade_selected(const std::shared_ptr<UpgradeData>& upgrade_data);
    void on_upgrade_selected_all(const std::vector<std::shared_ptr<UpgradeData>>& upgrade_datas);
    void on_item_box_take_button_pressed(const std::shared_ptr<ItemData>& item_data);
    void on_item_box_discard_button_pressed(const std::shared_ptr<ItemData>& item_data);
    void on_item_box_ad_discard_button_pressed(const std::shared_ptr<ItemData>& item_data,
                                               int64_t multi);

    engine::Signal<std::shared_ptr<ConsumableData>> consumable_to_process_added;
    engine::Signal<std::string, int64_t> upgrade_to_process_added;  // icon, level

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    // ---- set-up (run_scene_setup.cpp), in the order it runs
    void reset_revives_at_run_start();
    void pay_first_run_reward();
    void apply_background();
    void load_zone_pictures();
    void create_collectors();
    // An instance of a collector's scene, or a plain node of that name when it has none.
    engine::Node2D* add_collector(const std::string& scene, const char* name);
    void build_arena();
    void write_wave_title();
    void start_wave_clock();
    void connect_run_signals();
    void apply_start_of_wave_gold();
    void open_start_choices();
    void count_wave_start();
    void unlock_first_modules();

    // ---- start-of-run choices and offers (run_scene_choices.cpp)
    engine::Task<> on_start_buff();
    engine::Task<> on_challenge_level();
    engine::Task<> offer_wave_two_weapon();
    void hide_joystick(bool hidden);

    // ---- the running wave
    void reload_stats(bool forece_hp = false);
    // While the run burns, every standing structure works out its numbers again
    // (run_scene_structures.cpp).
    void reload_structures_when_burning();
    void on_stat_updated();
    void on_gold_changed(int64_t gold);
    void on_bonus_gold_changed(int64_t value);
    void on_levelled_up();
    void on_tick_started();
    void on_app_paused();
    void on_app_unpaused();
    void on_character_highlighting_changed(bool value);
    void on_ui_element_mouse_entered(engine::Control* ui_element, const std::string& text);
    void on_ui_element_mouse_exited(engine::Control* ui_element);
    void place_collectors();
    engine::Vector2 world_point_under(const engine::Control* marker) const;

    // ---- connected by the scene
    void _on_WaveTimer_timeout();
    void _on_EndWaveTimer_timeout();
    void _on_HarvestingTimer_timeout();
    void _on_FiveSecondsTimer_timeout();
    void _on_EntitySpawner_player_spawned(Player* player);
    // The share of the maximum health the wave starts with, the next wave's one-off share first.
    static void set_starting_health(Player& player, RunData& run);
    // The player's health to the HUD, the vignette and the life text; its hits and death to the
    // scene; the run's heals to the player.
    void connect_player(Player& player);
    void set_life_label(int64_t current, int64_t max);
    void _on_EntitySpawner_enemy_spawned(engine::Node* enemy);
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
    // Losing the window's focus pauses the run one frame later: the pause menu opens when
    // nothing else holds the wave (see can_pause_on_focus_lost); behind the fade cover the tree
    // only stops until the focus is back. An open revive offer stops its countdown at once
    // instead, until the focus is back.
    void _on_focus_lost();
    void _on_focus_gained();
    engine::Task<> pause_after_focus_lost();
    bool can_pause_on_focus_lost() const;
    // The revive offer that the window's focus may hold: none once the run is over or while a
    // tutorial bubble shows.
    PanelRevive* revive_offer_to_hold() const;
    bool paused_behind_cover_ = false;
    engine::Handle<PanelRevive> revive_held_by_focus_;

    // The hand-over after the end-of-wave delay.
    engine::Task<> hand_over();
    // The run's end after the end-of-wave delay, won or lost: into the end-of-run scene.
    void end_run();

    std::shared_ptr<ZoneData> arena_;
    std::shared_ptr<WaveData> wave_data_;
    bool start_choice_opened_ = false;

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
};

}  // namespace game
