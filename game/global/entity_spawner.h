#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/scene_pool.h"
#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "engine/io/resource.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "game/global/random_enemy_source.h"
#include "game/zones/entity_type.h"
#include "game/zones/wave_data.h"

namespace game {

class Entity;
class EntityBirth;
class Player;
class Unit;

// The run scene's "EntitySpawner", the only maker of units and structures during a wave. At
// `init` it creates the player at the arena's centre; each spawn group the wave manager reports
// due becomes spawn requests (within the wave's live-enemy cap, which kills the excess without
// loot), taken one per spawn-timer period, newest first, as births: marks on the floor that
// flicker for 60 frames and then become their unit (an enemy's mark under the player moves
// away first). The structure timer places the run's structures (at most 50 standing). Every
// spawned entity but the player wears the zone's skin of its kind.
//
// One spawner lives for one wave. It keeps the living entities of each kind in its lists (an
// entity leaves its list as it starts dying, except during the clean-up), the containers and
// the wave clock as handles. Node "SpawnTimer" and "StructureTimer".
class EntitySpawner : public engine::Node, public RandomEnemySource {
public:
    static constexpr int64_t MAX_STRUCTURES = 50;
    static constexpr double MIN_DIST_FROM_PLAYER = 300;  // pixels from a group unit's point
    // A point near the player is drawn again at most this often; then the last draw stands,
    // so that an arena too small for the distance cannot hold the spawner in its loop.
    static constexpr int MAX_SPAWN_POS_REDRAWS = 50;
    static constexpr double SPAWN_PERIOD = 0.1;      // seconds between two births
    static constexpr double STRUCTURE_PERIOD = 1.0;  // seconds between two structure ticks
    static constexpr double STRUCTURE_GROUP_MAX = 600;
    static constexpr double STRUCTURE_GROUP_BASE = 400;
    static constexpr double STRUCTURE_GROUP_PER_STRUCTURE = 10;
    static constexpr double STRUCTURE_ON_PLAYER_AREA = 200;
    static constexpr engine::Color STRUCTURE_BIRTH_COLOR{0.39, 0.58, 0.93, 1.0};

    // A unit or structure to bring.
    struct SpawnRequest {
        EntityType type = EntityType::ENEMY;
        std::shared_ptr<const engine::PackedScene> scene;
        engine::Vector2 position;
        std::shared_ptr<engine::Resource> data;  // a structure's effect
        int64_t wave_unit_id = -1;
        int64_t wave_group_id = -1;
    };

    EntitySpawner();

    // ---- set by the run scene
    std::shared_ptr<const engine::PackedScene> player_scene;
    std::shared_ptr<const engine::PackedScene> entity_birth_scene;  // none: a plain EntityBirth

    // ---- state
    std::vector<engine::Handle<EntityBirth>> births;
    std::vector<engine::Handle<Unit>> enemies;
    std::vector<engine::Handle<Unit>> bosses;
    std::vector<engine::Handle<Unit>> neutrals;
    std::vector<engine::Handle<Entity>> structures;
    std::vector<SpawnRequest> queue_to_spawn;
    int64_t enemies_removed_for_perf = 0;
    bool _base_structures_spawned = false;

    // Keeps the wave's containers, corners, data and clock, and creates the player at once.
    void init(engine::Node* entities_container, engine::Node* births_container,
              engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              std::shared_ptr<WaveData> current_wave_data, engine::Timer* wave_timer);
    // The player at the arena's centre, then `player_spawned`.
    void spawn_player();
    // The live-enemy cap first, then one request per unit of the group that its counts and
    // chances bring, at points at least MIN_DIST_FROM_PLAYER from the player.
    void on_group_spawn_timing_reached(const std::shared_ptr<WaveGroupData>& group_data);
    // Queues a request; the spawn timer takes them one per period.
    void add_entity_to_spawn(EntityType type, std::shared_ptr<const engine::PackedScene> scene,
                             engine::Vector2 pos, std::shared_ptr<engine::Resource> data = nullptr,
                             int64_t wave_unit_id = -1, int64_t wave_group_id = -1);
    // Starts a birth at once (a structure's first makes room under the structure cap).
    EntityBirth* spawn_entity_birth(EntityType type,
                                    std::shared_ptr<const engine::PackedScene> scene,
                                    engine::Vector2 pos,
                                    std::shared_ptr<engine::Resource> data = nullptr,
                                    int64_t wave_unit_id = -1, int64_t wave_group_id = -1);
    // A finished birth becomes its entity, filed in its list.
    void on_entity_birth_timeout(EntityBirth* birth, EntityType type,
                                 std::shared_ptr<const engine::PackedScene> scene,
                                 engine::Vector2 pos, std::shared_ptr<engine::Resource> data,
                                 int64_t wave_unit_id, int64_t wave_group_id);
    // Creates, places, sets up and inits an entity of the scene; null (with a line) when the
    // scene makes no entity.
    Entity* spawn_entity(const std::shared_ptr<const engine::PackedScene>& scene,
                         engine::Vector2 pos, bool is_player = false,
                         const std::shared_ptr<engine::Resource>& data = nullptr,
                         int64_t wave_unit_id = -1, int64_t wave_group_id = -1);
    // Writes the wave-unit row's numbers of 0 or more over the unit's own.
    Entity* set_entity_stats(Entity* entity, int64_t wave_unit_id);
    // A point on an edge for an edge group; anywhere inset by the edge distance for an area of
    // -1; else within the square of side `area` around `base_pos`.
    engine::Vector2 get_spawn_pos_in_area(engine::Vector2 base_pos, double area,
                                          double spawn_dist_from_edges = 0,
                                          bool spawn_edge_of_map = false) const;
    // Where a group's units gather: anywhere on the arena for an area of -1, else a square of
    // that side kept its edge distance inside the arena.
    engine::Vector2 get_group_pos(const WaveGroupData& group_data) const;
    // Births asked for by an enemy: one a frame, past the queue and the distance rule.
    void on_enemy_wanted_to_spawn_an_enemy(std::shared_ptr<const engine::PackedScene> enemy_scene,
                                           engine::Vector2 at_position, int64_t spawn_count);
    engine::Node2D* get_rand_enemy(const engine::Node* ignore_unit = nullptr) override;
    // For an entity whose death has played out, at the end of the frame: it leaves the arena
    // and waits for the next birth of its scene, which takes it instead of a new instance
    // (reset as one, it enters the tree and is set up as a new one is, drawing the same random
    // numbers). False, leaving it where it is, during the clean-up, or for one not in the
    // arena or already to be freed.
    bool keep_for_reuse(Entity& entity);
    size_t kept_for_reuse(std::string_view scene) const { return kept_.waiting(scene); }
    // Ends the wave's spawning for good and kills everything spawned, lists left as they are.
    void clean_up_room();

    Player* player() const { return player_.get(); }
    engine::Timer* wave_timer() const { return wave_timer_.get(); }
    engine::Timer* spawn_timer() const { return spawn_timer_; }
    engine::Timer* structure_timer() const { return structure_timer_; }
    const std::shared_ptr<WaveData>& current_wave_data() const { return current_wave_data_; }
    bool is_cleaning_up() const { return cleaning_up_; }

    engine::Signal<Player*> player_spawned;
    engine::Signal<engine::Node*> enemy_spawned;  // enemies and bosses alike
    engine::Signal<engine::Node*> neutral_spawned;
    engine::Signal<engine::Node*> structure_spawned;
    engine::Signal<int64_t, int64_t> enemy_number_updated;  // enemies, births

private:
    // What the developer switches give the player as it is created: their weapons every wave,
    // their items once per run.
    void add_debug_loadout();
    // Kills the listed enemies above the wave's cap, picked at random, without loot.
    void enforce_enemy_cap();
    // How many units a group's entry brings, with the run's enemy and tree numbers.
    int64_t unit_count(const WaveUnitData& entry) const;
    // A group unit's point, away from the player.
    engine::Vector2 unit_spawn_pos(const WaveGroupData& group, engine::Vector2 group_pos) const;
    // The zone's skin of the entity's kind on its picture.
    void apply_zone_skin(Entity& entity, const engine::PackedScene& scene);
    void file_entity(Entity& entity, EntityType type);
    void _on_SpawnTimer_timeout();
    void _on_StructureTimer_timeout();
    engine::Task<> spawn_births_one_a_frame(std::shared_ptr<const engine::PackedScene> scene,
                                            engine::Vector2 at_position, int64_t spawn_count);

    engine::Timer* spawn_timer_ = nullptr;
    engine::Timer* structure_timer_ = nullptr;
    engine::Handle<engine::Node> entities_container_;
    engine::Handle<engine::Node> births_container_;
    engine::Vector2 zone_min_pos_;
    engine::Vector2 zone_max_pos_;
    std::shared_ptr<WaveData> current_wave_data_;
    engine::Handle<engine::Timer> wave_timer_;
    engine::Handle<Player> player_;
    bool cleaning_up_ = false;
    engine::ScenePool kept_;  // the fallen waiting for a birth of their scene
};

}  // namespace game
