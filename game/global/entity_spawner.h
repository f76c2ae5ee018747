#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/math/vector2.h"
#include "game/zones/wave_data.h"

namespace game {

class Player;

// The run scene's "EntitySpawner" as it stands until units and births come: it creates the
// player at the arena's centre when the run scene hands it the wave (with the developer
// switches' weapons and items), and turns each spawn group the wave manager reports due into
// spawn requests, queued with their kind, scene, place and table ids. The lists of living
// entities stay empty until enemies exist; the wave's clean-up stops the queue for good.
//
// One spawner lives for one wave. It keeps the containers and the wave clock the run scene
// hands it, as handles.
class EntitySpawner : public engine::Node {
public:
    // A unit to bring, in the order of the group's entries.
    struct SpawnRequest {
        WaveUnitData::Type type = WaveUnitData::Type::ENEMY;
        std::shared_ptr<const engine::PackedScene> scene;
        engine::Vector2 position;
        double wave_unit_id = -1;
        double wave_group_id = -1;
    };

    EntitySpawner() : engine::Node("EntitySpawner") {}

    // The living entities of each kind.
    std::vector<engine::Handle<engine::Node>> enemies;
    std::vector<engine::Handle<engine::Node>> bosses;
    std::vector<engine::Handle<engine::Node>> neutrals;
    std::vector<engine::Handle<engine::Node>> structures;
    std::vector<SpawnRequest> queue_to_spawn;
    int64_t enemies_removed_for_perf = 0;

    // Keeps the wave's containers, corners, data and clock, and creates the player at once.
    void init(engine::Node* entities_container, engine::Node* births_container,
              engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              std::shared_ptr<WaveData> current_wave_data, engine::Timer* wave_timer);
    // The player at the arena's centre, then `player_spawned`.
    void spawn_player();
    // Queues one request per unit of the group: for a boss or elite group one entry chosen at
    // random stands for all; each entry brings from its least to its most units, each with its
    // chance, at the group's point.
    void on_group_spawn_timing_reached(const std::shared_ptr<WaveGroupData>& group_data);
    // Where a group's units gather: anywhere on the arena for an area of -1, else a square of
    // that side kept its edge distance inside the arena.
    engine::Vector2 get_group_pos(const WaveGroupData& group_data) const;
    // No more spawns for this wave.
    void clean_up_room();

    Player* player() const { return player_.get(); }
    engine::Timer* wave_timer() const { return wave_timer_.get(); }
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

    engine::Handle<engine::Node> entities_container_;
    engine::Handle<engine::Node> births_container_;
    engine::Vector2 zone_min_pos_;
    engine::Vector2 zone_max_pos_;
    std::shared_ptr<WaveData> current_wave_data_;
    engine::Handle<engine::Timer> wave_timer_;
    engine::Handle<Player> player_;
    bool cleaning_up_ = false;
};

}  // namespace game
