#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
class Texture;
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
class Item;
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
class RangedWeaponStats;
class RunData;
class Screenshaker;
class Unit;
class UIDimScreen;
class WaveData;
class WaveManager;
class WaveTimer;

// The run scene "main": one wave of a run, loaded afresh for every wave. Nothing of the run
// lives here; the wave, the zone and every rule value are read from RunData and the zone
// service. When it enters the tree it sets the wave up (run_scene_setup.cpp): the arena and the
// camera from the zone (run_scene_arena.cpp), the player, the HUD, the wave clock and the wave
// manager, the start-of-run choices and offers (run_scene_choices.cpp). Kills drop loot and
// pickups pay the run (run_scene_loot.cpp). The wave ends on its clock, except the last, which
// its bosses end (run_scene_wave_end.cpp).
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
    std::vector<std::shared_ptr<engine::AudioStream>> run_won_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> run_lost_sounds;
    std::shared_ptr<engine::AudioStream> level_up_sound;
    // Loot: the pictures a gold draws one of, and the sounds of a gold or coin picked up (the
    // alternative ones under the "alt_gold_sounds" setting).
    std::vector<std::shared_ptr<engine::Texture>> gold_sprites;
    std::vector<std::shared_ptr<engine::AudioStream>> gold_pickup_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> gold_alt_pickup_sounds;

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
    // The right stick's last direction pushed far enough, which manual aim keeps while it rests.
    engine::Vector2 _last_rjoy_input;
    engine::Handle<engine::Node2D> _gold_bag;
    engine::Handle<engine::Node2D> _gold_coin_bag;
    // The wave's pickups lying on the ground, in the order they dropped; a pickup leaves its
    // list when it is picked up.
    std::vector<engine::Handle<Gold>> _golds;
    std::vector<engine::Handle<GoldCoin>> _gold_coins;
    std::vector<engine::Handle<Consumable>> _consumables;
    // The effective numbers of each "projectiles_on_death" entry's authored numbers, computed at
    // the first kill that needs them; every stat reload empties it.
    std::map<std::shared_ptr<const RangedWeaponStats>, std::shared_ptr<RangedWeaponStats>>
        _proj_on_death_stat_cache;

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
    // The wave-end routine; it runs once per wave, whoever calls it (the clock, the last boss,
    // a developer key), and not at all once the run is lost.
    void do_WaveTimer_timeout();
    void clean_up_room(bool is_last_wave = false, bool is_run_lost = false);
    // The harvest of the wave's end, as gold and experience.
    void manage_harvesting();
    // The player died for good (after the revive offer): the run is lost.
    void _on_player_died(Entity* player);

    // ---- kills, loot and pickups (run_scene_loot.cpp)
    // Deaths from the units' `died`; none pays once the room is being cleaned up.
    void _on_enemy_died(Entity* enemy);
    void _on_neutral_died(Entity* neutral);
    // What a dead unit drops: a consumable by its chance, then gold (merged into the golds on
    // the ground above MAX_GOLDS) and coins, `value` of each (more for neutral units).
    void spawn_loot(Unit& unit, EntityType entity_type);
    void spawn_consumables(Unit& unit);
    void spawn_gold(Unit& unit, EntityType entity_type);
    void spawn_gold_coin(Unit& unit, EntityType entity_type);
    // The chance that a unit drops a consumable, and that a dropped one is an item box (which
    // falls with every item box dropped this wave).
    double consumable_drop_chance(const Unit& unit) const;
    double item_box_drop_chance(const Unit& unit) const;
    // From each pickup's `picked_up`.
    void on_gold_picked_up(Item* gold);
    void on_gold_coin_picked_up(Item* gold_coin);
    void on_consumable_picked_up(Item* consumable);
    void set_level_label();
    // Ends the run as won, into the end-of-run scene.
    void win_run();
    // The world points under the markers of the bonus-gold and coin counters.
    engine::Vector2 get_gold_bag_pos() const;
    engine::Vector2 get_gold_coin_bag_pos() const;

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
    // The developer shortcuts, read every frame.
    void _process(double delta) override;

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
    void _on_EntitySpawner_neutral_spawned(engine::Node* neutral);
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

    // ---- loot's helpers (run_scene_loot.cpp)
    void load_loot_resources();
    // How many golds and coins a unit drops: its value, more for a neutral unit.
    int64_t drop_count(const Unit& unit, EntityType entity_type) const;
    // Places a new pickup at the unit and sends it sliding up to 100 + `gold_spread` pixels
    // away; it joins `container` at the end of the frame, wearing `texture` when given.
    void scatter(std::unique_ptr<Item> pickup, const Unit& unit, engine::Node2D& container,
                 std::shared_ptr<engine::Texture> texture);
    // [chance %, % of luck]: with that chance, a random enemy of the spawner takes the share
    // of the luck stat as damage.
    void damage_random_enemy_from_luck(PairRule pair);
    void fire_projectiles_on_death(Unit& enemy);
    void explode_on_death(Unit& enemy);
    void count_kill(bool is_boss);
    // A boss fell: the wave clock runs out 0.1 second later (with "double_boss", from the
    // second boss on).
    void cut_wave_clock_for_boss();
    // Once every boss born this wave has fallen, the wave ends at once; on the last wave that
    // wins the run.
    void end_wave_if_every_boss_fell();
    void play_gold_pickup_sound();

    // ---- the wave's end (run_scene_wave_end.cpp)
    void add_stats_end_of_wave(RunData& run);
    // Each conversion in list order: whole chunks of the share that may be converted.
    void convert_stats_end_of_wave(RunData& run);
    // An endless run's best wave with this character in this zone.
    void record_endless_wave(RunData& run);
    // The wave's pickups left on the ground go to their collectors or to the player.
    void gather_leftovers();
    void play_one_of(const std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                     double volume_db);
    // Every boss of the last wave is dead and the player lives.
    bool is_run_won() const;
    // The hand-over after the end-of-wave delay.
    engine::Task<> hand_over();
    void change_to_end_of_run();
    // The wave-end routine has run.
    bool wave_ended_ = false;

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
