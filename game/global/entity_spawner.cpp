#include "game/global/entity_spawner.h"

#include "engine/engine.h"
#include "game/entities/units/player.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void EntitySpawner::init(engine::Node* entities_container, engine::Node* births_container,
                         engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                         std::shared_ptr<WaveData> current_wave_data, engine::Timer* wave_timer) {
    entities_container_ = engine::Handle<engine::Node>(entities_container);
    births_container_ = engine::Handle<engine::Node>(births_container);
    zone_min_pos_ = zone_min_pos;
    zone_max_pos_ = zone_max_pos;
    current_wave_data_ = std::move(current_wave_data);
    wave_timer_ = engine::Handle<engine::Timer>(wave_timer);
    spawn_player();
}

void EntitySpawner::spawn_player() {
    engine::Node* container = entities_container_.get();
    if (!container) return;
    auto made = std::make_unique<Player>();
    made->min_position = zone_min_pos_;
    made->max_position = zone_max_pos_;
    made->set_position({zone_max_pos_.x / 2, zone_max_pos_.y / 2});
    Player* player = container->add_child(std::move(made));
    player_ = engine::Handle<Player>(player);
    add_debug_loadout();
    player_spawned.emit(player);
}

void EntitySpawner::add_debug_loadout() {
    auto* debug = service<DebugService>(*this);
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!debug || !run || !catalogue) return;
    for (const auto& weapon : debug->debug_weapons) run->add_weapon(weapon);
    if (debug->add_all_weapons) {
        for (const auto& weapon : catalogue->weapons) run->add_weapon(weapon);
    }
    if (debug->debug_items_added) return;
    if (debug->add_all_items) {
        for (const auto& item : catalogue->items) run->add_item(item);
    } else {
        for (const auto& item : debug->debug_items) run->add_item(item);
    }
    debug->debug_items_added = true;
}

engine::Vector2 EntitySpawner::get_group_pos(const WaveGroupData& group_data) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    if (group_data.area == -1) {
        return {rng.randf_range(zone_min_pos_.x, zone_max_pos_.x),
                rng.randf_range(zone_min_pos_.y, zone_max_pos_.y)};
    }
    const double d = group_data.spawn_dist_away_from_edges;
    return {rng.randf_range(zone_min_pos_.x + d, zone_max_pos_.x - group_data.area - d),
            rng.randf_range(zone_min_pos_.y + d, zone_max_pos_.y - group_data.area - d)};
}

void EntitySpawner::on_group_spawn_timing_reached(
    const std::shared_ptr<WaveGroupData>& group_data) {
    if (cleaning_up_ || !group_data || group_data->wave_units_data.empty()) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const engine::Vector2 at = get_group_pos(*group_data);
    std::vector<std::shared_ptr<WaveUnitData>> entries = group_data->wave_units_data;
    if (group_data->is_boss || group_data->is_elite)
        entries = {entries[rng.pick_index(entries.size())]};
    for (const auto& entry : entries) {
        const int64_t count = rng.randi_range(static_cast<int64_t>(entry->min_number),
                                              static_cast<int64_t>(entry->max_number));
        for (int64_t i = 0; i < count; ++i) {
            if (rng.randf() > entry->spawn_chance) continue;
            queue_to_spawn.push_back({entry->type, entry->unit_scene, at, entry->wave_unit_id,
                                      group_data->wave_groupt_id});
        }
    }
}

void EntitySpawner::clean_up_room() {
    cleaning_up_ = true;
    queue_to_spawn.clear();
}

}  // namespace game
