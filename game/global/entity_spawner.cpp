/*
 * Brings a wave's entities into the arena. Wave groups and the structure timer put requests in a
 * queue; the spawn timer takes them one by one and makes a birth mark for each, and the mark's
 * `birth_timeout` builds the entity and files it in the list for its type. Enemies that call for
 * more enemies go straight to marks, and the player is built directly in `init`, which must run
 * first because it supplies the containers and zone bounds. `clean_up_room` raises `cleaning_up_`,
 * which group spawns, structure ticks, deferred adds and death handlers check before acting.
 */
#include "game/global/entity_spawner.h"

#include <algorithm>
#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/structure_effects.h"
#include "game/entities/structures/structure.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/global/entity_birth.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// The scene's file name without folder: "entities/units/enemies/007/7" gives "7".
std::string_view file_name_of(const engine::PackedScene& scene) {
    const std::string_view path = scene.path();
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Drops `entity` and, in the same pass, the handles that are no longer valid; callers pass nullptr
// when they want only the stale ones swept out. The unchecked pointer is compared, so a match does
// not depend on the handle still being valid.
template <class T>
void forget(std::vector<engine::Handle<T>>& list, const engine::Object* entity) {
    std::erase_if(list, [entity](const engine::Handle<T>& h) {
        return h.get_unchecked() == entity || !h.is_valid();
    });
}

}  // namespace

EntitySpawner::EntitySpawner() : engine::Node("EntitySpawner") {
    spawn_timer_ = add_new<engine::Timer>("SpawnTimer");
    // The spawn timer fires once per start and is started again by hand while requests wait. The
    // structure timer is started once, in `init`, and its handler does not restart it.
    spawn_timer_->one_shot = true;
    spawn_timer_->wait_time = SPAWN_PERIOD;
    spawn_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    spawn_timer_->timeout.connect(this, &EntitySpawner::_on_SpawnTimer_timeout);
    structure_timer_ = add_new<engine::Timer>("StructureTimer");
    structure_timer_->wait_time = STRUCTURE_PERIOD;
    structure_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    structure_timer_->timeout.connect(this, &EntitySpawner::_on_StructureTimer_timeout);
}

void EntitySpawner::init(engine::Node* entities_container, engine::Node* births_container,
                         engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                         std::shared_ptr<WaveData> current_wave_data, engine::Timer* wave_timer) {
    entities_container_ = engine::Handle<engine::Node>(entities_container);
    births_container_ = engine::Handle<engine::Node>(births_container);
    zone_min_pos_ = zone_min_pos;
    zone_max_pos_ = zone_max_pos;
    current_wave_data_ = std::move(current_wave_data);
    wave_timer_ = engine::Handle<engine::Timer>(wave_timer);
    structure_timer_->start();
    // The player comes last because building it needs the container and the zone bounds stored
    // above.
    spawn_player();
}

// ---- the player
// ----------------------------------------------------------------------------------

void EntitySpawner::spawn_player() {
    // Half of the maximum corner is the arena's centre when the minimum corner is the origin: a
    // maximum of (2000, 1000) gives (1000, 500).
    auto* player = dynamic_cast<Player*>(
        spawn_entity(player_scene, {zone_max_pos_.x / 2, zone_max_pos_.y / 2}, true));
    if (!player) return;
    player_ = engine::Handle<Player>(player);
    player_spawned.emit(player);
}

void EntitySpawner::add_debug_loadout() {
    auto* debug = service<DebugService>(*this);
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!debug || !run || !catalogue) return;
    if (debug->add_all_weapons) {
        for (const auto& weapon : catalogue->weapons) run->add_weapon(weapon);
    }
    // Both item switches share `debug_items_added`, so items are given once for as long as the
    // flag stays set, and the listed items are skipped when all items have just been added.
    // Weapons have no such flag and are added on each call.
    if (debug->add_all_items && !debug->debug_items_added) {
        for (const auto& item : catalogue->items) run->add_item(item);
        debug->debug_items_added = true;
    }
    for (const auto& weapon : debug->debug_weapons) run->add_weapon(weapon);
    if (!debug->debug_items.empty() && !debug->debug_items_added) {
        for (const auto& item : debug->debug_items) run->add_item(item);
        debug->debug_items_added = true;
    }
}

// ---- groups
// -----------------------------------------------------------------------------------------

engine::Vector2 EntitySpawner::get_group_pos(const WaveGroupData& group_data) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // An area of -1 means the whole zone, and the distance from the edges is not applied to the
    // group's point.
    if (group_data.area == -1) {
        return {rng.randf_range(zone_min_pos_.x, zone_max_pos_.x),
                rng.randf_range(zone_min_pos_.y, zone_max_pos_.y)};
    }
    const double d = group_data.spawn_dist_away_from_edges;
    // The far limit is pulled in by the area as well as the margin. In a zone from 0 to 2000 with
    // area 400 and margin 100, the point falls between 100 and 1500, so an area reaching 400 on
    // from it ends by 1900.
    return {rng.randf_range(zone_min_pos_.x + d, zone_max_pos_.x - group_data.area - d),
            rng.randf_range(zone_min_pos_.y + d, zone_max_pos_.y - group_data.area - d)};
}

engine::Vector2 EntitySpawner::get_spawn_pos_in_area(engine::Vector2 base_pos, double area,
                                                     double spawn_dist_from_edges,
                                                     bool spawn_edge_of_map) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // The map's edge wins over the area and the margin. Without the Utils service the draw falls
    // through to the ordinary cases below.
    if (spawn_edge_of_map) {
        static constexpr Direction EDGES[] = {Direction::TOP, Direction::LEFT, Direction::BOTTOM,
                                              Direction::RIGHT};
        const auto* utils = service<Utils>(*this);
        if (utils) {
            return utils->get_rand_pos_from_direction_at_distance(
                EDGES[rng.pick_index(std::size(EDGES))], zone_min_pos_, zone_max_pos_,
                Utils::EDGE_MAP_DIST);
        }
    }
    // Here `base_pos` is ignored: the point may be anywhere in the zone inside the margin.
    // `unit_spawn_pos` relies on this to move a unit away from its group.
    if (area == -1) {
        const double d = spawn_dist_from_edges;
        return {rng.randf_range(zone_min_pos_.x + d, zone_max_pos_.x - d),
                rng.randf_range(zone_min_pos_.y + d, zone_max_pos_.y - d)};
    }
    const auto* zones = service<ZoneService>(*this);
    return zones ? zones->get_rand_pos_in_area(base_pos, area) : base_pos;
}

void EntitySpawner::enforce_enemy_cap() {
    if (!current_wave_data_) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // The floor of 0 matters for the cast, since a negative maximum has no meaning as a size. A
    // cap of 0 removes every listed enemy.
    const auto cap = static_cast<size_t>(std::max(0.0, current_wave_data_->max_enemies));
    // Stale handles go first, so that enemies already gone do not count towards the cap and cost a
    // living one its place.
    forget(enemies, nullptr);
    while (enemies.size() > cap) {
        const size_t pick = rng.pick_index(enemies.size());
        // The pointer is read before the erase, which shifts the following handles into this slot.
        Unit* enemy = enemies[pick].get();
        // A unit that dies leaves the list through its `died`; one that cannot is taken out.
        enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(pick));
        ++enemies_removed_for_perf;
        if (!enemy) continue;
        enemy->can_drop_loot = false;
        enemy->die();
    }
}

int64_t EntitySpawner::unit_count(const WaveUnitData& entry) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const auto* run = service<RunData>(*this);
    // The effect is a percentage: -25 gives -0.25 and thins the group, 150 gives 1.5 and swells
    // it. Other types than enemies keep 0.
    const double ratio = run && entry.type == EntityType::ENEMY
                             ? rule_number(run->effects, rules::NUMBER_OF_ENEMIES) / 100
                             : 0.0;
    const int64_t trees =
        run && entry.type == EntityType::NEUTRAL ? rule_whole(run->effects, rules::TREES) : 0;
    // The tree bonus moves both ends of the range: 1 to 2 with 3 extra trees draws from 4 to 5.
    int64_t n = rng.randi_range(engine::to_whole(entry.min_number) + trees,
                                engine::to_whole(entry.max_number) + trees);
    // Each unit is removed with a chance of -ratio, so 8 units at -0.25 lose 2 on average. At
    // least one stays, and a single unit is not thinned at all.
    if (ratio < 0 && n > 1) {
        int64_t removed = 0;
        for (int64_t i = 0; i < n; ++i) removed += rng.randf() < -ratio ? 1 : 0;
        n = std::max<int64_t>(1, n - removed);
    } else if (ratio > 0) {
        const auto count = static_cast<double>(n);
        // The trials are fixed before `n` grows. At 0.5, 4 units get 4 trials and gain 2 on
        // average. Above 1 each trial succeeds, so the extra has to come from more trials: at 1.5,
        // 4 units get 4 + 4 * 0.5 = 6 trials and end as 10, which is 4 * 2.5.
        const int64_t trials = engine::to_whole(count + std::max(0.0, count * (ratio - 1)));
        for (int64_t i = 0; i < trials; ++i) n += rng.randf() < ratio ? 1 : 0;
    }
    return n;
}

engine::Vector2 EntitySpawner::unit_spawn_pos(const WaveGroupData& group,
                                              engine::Vector2 group_pos) const {
    engine::Vector2 at = get_spawn_pos_in_area(
        group_pos, group.area, group.spawn_dist_away_from_edges, group.spawn_edge_of_map);
    const Player* player = player_.get();
    if (!player) return at;
    const engine::Vector2 player_at = player->get_global_position();
    // A point too near the player is drawn again with area -1, so the unit leaves its group and
    // may land anywhere inside the margin, or on an edge if the group uses edges. The tries are
    // limited, so in a small zone the last draw stands even if it is still near.
    for (int tries = 0;
         tries < MAX_SPAWN_POS_REDRAWS && at.distance_to(player_at) < MIN_DIST_FROM_PLAYER;
         ++tries) {
        at = get_spawn_pos_in_area(group_pos, -1, group.spawn_dist_away_from_edges,
                                   group.spawn_edge_of_map);
    }
    // A point beyond the bounds is moved onto them. The inner max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow.
    return {std::clamp(at.x, zone_min_pos_.x, std::max(zone_min_pos_.x, zone_max_pos_.x)),
            std::clamp(at.y, zone_min_pos_.y, std::max(zone_min_pos_.y, zone_max_pos_.y))};
}

void EntitySpawner::on_group_spawn_timing_reached(
    const std::shared_ptr<WaveGroupData>& group_data) {
    if (cleaning_up_ || !group_data) return;
    // The cap is applied before the group is queued, so the new units can take the list over it
    // until the next group arrives.
    enforce_enemy_cap();
    if (group_data->wave_units_data.empty()) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const engine::Vector2 group_pos = get_group_pos(*group_data);
    // The list is copied because a boss or elite group narrows it to one entry, and the shared
    // wave data must keep them all. That one entry can still bring several units, as its count is
    // drawn below.
    std::vector<std::shared_ptr<WaveUnitData>> entries = group_data->wave_units_data;
    if (group_data->is_boss || group_data->is_elite)
        entries = {entries[rng.pick_index(entries.size())]};
    for (const auto& entry : entries) {
        const int64_t count = unit_count(*entry);
        for (int64_t i = 0; i < count; ++i) {
            // The chance is rolled for each unit, not for the entry: 4 units at 0.5 bring 2 on
            // average.
            if (rng.randf() > entry->spawn_chance) continue;
            const engine::Vector2 at = unit_spawn_pos(*group_data, group_pos);
            // The zone's build named an entry without a scene already; it brings nothing.
            if (!entry->unit_scene) continue;
            add_entity_to_spawn(entry->type, entry->unit_scene, at, nullptr, entry->wave_unit_id,
                                group_data->wave_groupt_id);
        }
    }
}

// ---- the queue and births
// -------------------------------------------------------------------------

void EntitySpawner::add_entity_to_spawn(EntityType type,
                                        std::shared_ptr<const engine::PackedScene> scene,
                                        engine::Vector2 pos, std::shared_ptr<engine::Resource> data,
                                        int64_t wave_unit_id, int64_t wave_group_id) {
    queue_to_spawn.push_back(
        {type, std::move(scene), pos, std::move(data), wave_unit_id, wave_group_id});
    // A wait already under way is left alone, so a burst of requests does not keep putting off the
    // next mark.
    if (spawn_timer_->is_stopped()) spawn_timer_->start();
}

void EntitySpawner::_on_SpawnTimer_timeout() {
    if (queue_to_spawn.empty()) return;
    // Requests leave from the back, so the newest goes first: A, B, C queued together appear as C,
    // B, A.
    SpawnRequest request = std::move(queue_to_spawn.back());
    queue_to_spawn.pop_back();
    spawn_entity_birth(request.type, std::move(request.scene), request.position,
                       std::move(request.data), request.wave_unit_id, request.wave_group_id);
    // The timer is armed again only while something waits. Once the queue is empty, the next
    // `add_entity_to_spawn` starts it.
    if (!queue_to_spawn.empty()) spawn_timer_->start();
}

EntityBirth* EntitySpawner::spawn_entity_birth(EntityType type,
                                               std::shared_ptr<const engine::PackedScene> scene,
                                               engine::Vector2 pos,
                                               std::shared_ptr<engine::Resource> data,
                                               int64_t wave_unit_id, int64_t wave_group_id) {
    std::unique_ptr<EntityBirth> made;
    if (entity_birth_scene) {
        std::unique_ptr<engine::Node> instance = entity_birth_scene->instance();
        // Ownership passes on only after the type check. An instance of another type is freed at
        // the end of this block, and a plain EntityBirth takes its place below.
        if (dynamic_cast<EntityBirth*>(instance.get()))
            made.reset(static_cast<EntityBirth*>(instance.release()));
    }
    if (!made) made = std::make_unique<EntityBirth>();
    if (type == EntityType::NEUTRAL) {
        made->color =
            engine::Color(Utils::GOLD_COLOR.r, Utils::GOLD_COLOR.g, Utils::GOLD_COLOR.b, 1);
    } else if (type == EntityType::STRUCTURE) {
        made->color = STRUCTURE_BIRTH_COLOR;
        engine::RandomNumberGenerator& rng = engine_of(*this).rng();
        forget(structures, nullptr);
        // Only the standing ones count: the one being born may make 51.
        while (structures.size() > static_cast<size_t>(MAX_STRUCTURES)) {
            const size_t pick = rng.pick_index(structures.size());
            Entity* structure = structures[pick].get();
            // The entry is erased before `die()`, because the structure's `died` handler removes
            // from this same list.
            structures.erase(structures.begin() + static_cast<std::ptrdiff_t>(pick));
            if (structure) structure->die();
        }
    }
    made->set_position(pos);
    // The mark gets its place, contents and listener before it can enter the tree, where its count
    // begins.
    made->set_entity(type, std::move(scene), std::move(data), wave_unit_id, wave_group_id);
    made->birth_timeout.connect(this, &EntitySpawner::on_entity_birth_timeout);
    EntityBirth* birth = made.get();
    // The mark is listed at once, before it joins the scene, so the births count in
    // `enemy_number_updated` and the clean-up both include it.
    births.emplace_back(birth);
    // The birth joins the scene at the end of the frame.
    auto owned = std::make_shared<std::unique_ptr<EntityBirth>>(std::move(made));
    // The shared pointer around the unique one lets the callback be copied. If the container is
    // gone or the clean-up has begun by then, the mark is not added and is destroyed along with
    // the callback.
    call_deferred([this, owned] {
        engine::Node* container = births_container_.get();
        if (container && !cleaning_up_) container->add_child(std::move(*owned));
        forget(births, nullptr);
    });
    return birth;
}

void EntitySpawner::on_entity_birth_timeout(EntityBirth* birth, EntityType type,
                                            std::shared_ptr<const engine::PackedScene> scene,
                                            engine::Vector2 pos,
                                            std::shared_ptr<engine::Resource> data,
                                            int64_t wave_unit_id, int64_t wave_group_id) {
    // The entity is filed under the type the mark carried. If none could be built nothing is
    // filed, but the mark still leaves the list below.
    if (Entity* entity = spawn_entity(scene, pos, false, data, wave_unit_id, wave_group_id))
        file_entity(*entity, type);
    // The mark has only been queued for deletion, so its handle may still be valid and has to be
    // removed by name.
    forget(births, birth);
}

void EntitySpawner::file_entity(Entity& entity, EntityType type) {
    auto* unit = dynamic_cast<Unit*>(&entity);
    switch (type) {
        case EntityType::ENEMY:
        case EntityType::BOSS: {
            if (!unit) break;
            // The handler captures `boss` so that, at death, it searches the list the unit was
            // filed in. A boss's death sends no `enemy_number_updated`.
            const bool boss = type == EntityType::BOSS;
            (boss ? bosses : enemies).emplace_back(unit);
            entity.died.connect(this, [this, boss](Entity* dead) {
                // `clean_up_room` kills whole lists, so during it the lists stay as they are and
                // no counts are sent.
                if (cleaning_up_) return;
                forget(boss ? bosses : enemies, dead);
                if (boss) return;
                enemy_number_updated.emit(static_cast<int64_t>(enemies.size()),
                                          static_cast<int64_t>(births.size()));
            });
            if (auto* enemy = dynamic_cast<Enemy*>(&entity)) {
                enemy->wanted_to_spawn_an_enemy.connect(
                    this, &EntitySpawner::on_enemy_wanted_to_spawn_an_enemy);
            }
            enemy_spawned.emit(&entity);
            break;
        }
        case EntityType::NEUTRAL:
            if (!unit) break;
            neutrals.emplace_back(unit);
            entity.died.connect(this, [this](Entity* dead) {
                if (!cleaning_up_) forget(neutrals, dead);
            });
            neutral_spawned.emit(&entity);
            break;
        case EntityType::STRUCTURE:
            structures.emplace_back(&entity);
            entity.died.connect(this, [this](Entity* dead) {
                if (!cleaning_up_) forget(structures, dead);
            });
            structure_spawned.emit(&entity);
            break;
        // The player is built by `spawn_player` without a mark, and belongs to no list here.
        case EntityType::PLAYER: break;
    }
}

// ---- entities
// ---------------------------------------------------------------------------------------

Entity* EntitySpawner::spawn_entity(const std::shared_ptr<const engine::PackedScene>& scene,
                                    engine::Vector2 pos, bool is_player,
                                    const std::shared_ptr<engine::Resource>& data,
                                    int64_t wave_unit_id, int64_t wave_group_id) {
    engine::Node* container = entities_container_.get();
    if (!scene || !container) return nullptr;
    // Kept entities are looked up by scene path, and a fresh instance is made only when none is
    // waiting. The cast below needs no check, because `keep_for_reuse` accepts nothing but
    // entities.
    std::unique_ptr<engine::Node> instance = kept_.take(scene->path());
    if (instance) {
        static_cast<Entity*>(instance.get())->reset_for_reuse();
    } else {
        instance = scene->instance();
    }
    if (!dynamic_cast<Entity*>(instance.get())) {
        engine_of(*this).log().error("spawner: the scene " + scene->path() + " makes no entity");
        return nullptr;
    }
    // The loadout must reach RunData before `apply_items_effects` runs further down, or the debug
    // items would be missing from the player's effects.
    if (is_player) add_debug_loadout();
    auto* made = static_cast<Entity*>(instance.get());
    made->set_position(pos);
    // A structure receives its effect before it is added to the container, so the data is already
    // there when it enters the tree.
    if (auto* structure = dynamic_cast<Structure*>(made)) {
        if (const auto* effect = dynamic_cast<const StructureEffect*>(data.get()))
            structure->set_data(*effect);
    }
    // The container owns the entity from here on; the pointer kept is a plain reference to it.
    auto* entity = static_cast<Entity*>(container->add_child(std::move(instance)));
    if (is_player) static_cast<Player*>(entity)->apply_items_effects();
    // Ids start at 1 for this purpose: the default -1, as used for structures and the player,
    // means no table row applies.
    if (wave_unit_id > 0) set_entity_stats(entity, wave_unit_id);
    if (wave_group_id > 0) {
        const auto* app = service<App>(*this);
        const GameDRWaveGroup* row = app ? app->get_wave_group_config(wave_group_id) : nullptr;
        auto* enemy = dynamic_cast<Enemy*>(entity);
        if (row && enemy) {
            enemy->is_Elite = row->is_elite;
            enemy->is_boss = row->is_boss;
        }
    }
    // `init` follows the table's stats and the elite and boss flags, so it runs with the final
    // values. The player gets nullptr because `player_` is set only after this method returns.
    entity->init(zone_min_pos_, zone_max_pos_, is_player ? nullptr : player_.get(), this);
    if (!is_player) apply_zone_skin(*entity, *scene);
    return entity;
}

Entity* EntitySpawner::set_entity_stats(Entity* entity, int64_t wave_unit_id) {
    auto* unit = dynamic_cast<Unit*>(entity);
    const auto* app = service<App>(*this);
    const GameDRWaveUnit* row = app ? app->get_wave_unit_config(wave_unit_id) : nullptr;
    // Without a unit or a table row the entity keeps all the stats its scene gave it.
    if (!unit || !row) return entity;
    Stats& stats = *unit->stats;
    // A stat the row leaves unset keeps the unit scene's own value.
    auto keep_or_set = [](const auto& field, auto& into) {
        if (field) into = *field;
    };
    keep_or_set(row->health, stats.health);
    keep_or_set(row->health_increase_each_wave, stats.health_increase_each_wave);
    keep_or_set(row->speed, stats.speed);
    keep_or_set(row->speed_randomization, stats.speed_randomization);
    keep_or_set(row->damage, stats.damage);
    keep_or_set(row->damage_increase_each_wave, stats.damage_increase_each_wave);
    keep_or_set(row->attack_cd, stats.attack_cd);
    keep_or_set(row->value, stats.value);
    keep_or_set(row->gold_spread, stats.gold_spread);
    // The table holds a number here, so it is turned into a flag: 1 gives true, 0 gives false, and
    // an unset field changes nothing.
    if (row->can_drop_consumables) stats.can_drop_consumables = *row->can_drop_consumables > 0;
    keep_or_set(row->armor, stats.armor);
    keep_or_set(row->armor_increase_each_wave, stats.armor_increase_each_wave);
    keep_or_set(row->base_drop_chance, stats.base_drop_chance);
    keep_or_set(row->item_drop_chance, stats.item_drop_chance);
    return entity;
}

void EntitySpawner::apply_zone_skin(Entity& entity, const engine::PackedScene& scene) {
    const auto* zones = service<ZoneProgress>(*this);
    auto* pictures = service<ResourceManager>(*this);
    const GameDRGameZone* zone = zones ? zones->get_current_zone_config() : nullptr;
    if (!zone || !pictures) return;
    // The skin is found by the zone's enemy set and the scene's file name, "7" for kind 7. When
    // there is none, the scene's own picture stays.
    if (auto skin = pictures->get_enemy_image(zone->map_enemies, file_name_of(scene)))
        entity.sprite()->set_texture(std::move(skin));
}

// ---- structures
// -------------------------------------------------------------------------------------

void EntitySpawner::_on_StructureTimer_timeout() {
    const auto* app = service<App>(*this);
    if ((app && app->is_app_paused) || cleaning_up_) return;
    const auto* run = service<RunData>(*this);
    const auto* zones = service<ZoneService>(*this);
    if (!run || !zones) return;
    const engine::Timer* clock = wave_timer_.get();
    // Time since the wave began, from a timer that counts down: a wait of 60 with 45 left gives
    // 15.
    const int64_t elapsed = clock ? engine::to_whole(clock->wait_time - clock->time_left()) : 0;
    const engine::Array& effects = run->effects.get(rules::STRUCTURES.key).as_array();
    const double group_side = std::min(
        STRUCTURE_GROUP_MAX,
        STRUCTURE_GROUP_BASE + STRUCTURE_GROUP_PER_STRUCTURE * static_cast<double>(effects.size()));
    // One point is drawn per tick and shared by all grouped structures. It is asked for with the
    // largest group side, whatever side is in use.
    const engine::Vector2 group_pos =
        zones->get_rand_pos(static_cast<int64_t>(STRUCTURE_GROUP_MAX));
    const bool first_tick = !_base_structures_spawned;
    _base_structures_spawned = true;
    const bool grouped = rule_flag(run->effects, rules::GROUP_STRUCTURES);
    int64_t turrets = 0;
    for (const engine::Variant& entry : effects) {
        auto effect = entry.as<StructureEffect>();
        if (!effect) continue;
        // The first tick builds every structure effect. Afterwards a cooldown of 10 is due at 10,
        // 20 and so on, while -1 and 0 do not come again. The test for 0 has to stand before the
        // remainder, which would otherwise divide by zero.
        const bool due =
            first_tick || (effect->spawn_cooldown != -1 && effect->spawn_cooldown != 0 &&
                           elapsed % effect->spawn_cooldown == 0);
        if (!due) continue;
        // This counts turret effects that are due, not turrets: one effect with a value of 3 adds
        // 1.
        if (dynamic_cast<const TurretEffect*>(effect.get())) ++turrets;
        const auto scene = engine_of(*this).scenes().load(effect->scene);
        for (int64_t i = 0; i < effect->value; ++i) {
            engine::Vector2 at;
            const Player* player = player_.get();
            // Placing near the player wins over grouping. Without a living player such an effect
            // falls back to the group or to a random place.
            if (effect->spawn_on_player && player) {
                at = zones->get_rand_pos_in_area(player->get_global_position(),
                                                 STRUCTURE_ON_PLAYER_AREA);
            } else if (grouped) {
                at = get_spawn_pos_in_area(group_pos, group_side);
            } else {
                at = zones->get_rand_pos();
            }
            // The effect travels with the request as its data, and `spawn_entity` hands it to the
            // finished structure.
            add_entity_to_spawn(EntityType::STRUCTURE, scene, at, effect);
        }
    }
    // The event is sent on each tick that gets this far, with 0 when no turret effect was due.
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_state_event("CANNON", turrets);
}

// ---- enemies' own spawns and the random enemy
// -----------------------------------------------------------

void EntitySpawner::on_enemy_wanted_to_spawn_an_enemy(
    std::shared_ptr<const engine::PackedScene> enemy_scene, engine::Vector2 at_position,
    int64_t spawn_count) {
    start(spawn_births_one_a_frame(std::move(enemy_scene), at_position, spawn_count));
}

// The scene is taken by value because the coroutine goes on after its caller has returned.
engine::Task<> EntitySpawner::spawn_births_one_a_frame(
    std::shared_ptr<const engine::PackedScene> scene, engine::Vector2 at_position,
    int64_t spawn_count) {
    for (int64_t i = 0; i < spawn_count; ++i) {
        // The first mark comes at once and the others a physics frame apart: a count of 3 spreads
        // over three frames. The clean-up flag is read again after each wait, as the wave may have
        // ended meanwhile.
        if (i > 0) co_await engine::wait_physics_frame(this);
        if (cleaning_up_) co_return;
        spawn_entity_birth(EntityType::ENEMY, scene, at_position);
    }
}

engine::Node2D* EntitySpawner::get_rand_enemy(const engine::Node* ignore_unit) {
    forget(enemies, nullptr);
    // With one enemy left and a unit to ignore there is no answer, even if the two differ. This
    // also lets the loop below end: it needs a second enemy to find when it keeps drawing the
    // ignored one.
    if (enemies.empty() || (enemies.size() == 1 && ignore_unit)) return nullptr;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    Unit* pick = nullptr;
    do {
        pick = enemies[rng.pick_index(enemies.size())].get();
    } while (pick == ignore_unit);
    return pick;
}

bool EntitySpawner::keep_for_reuse(Entity& entity) {
    engine::Node* container = entities_container_.get();
    // Only a direct child of the entities container that is not about to be deleted can be kept.
    // On false the entity stays where it is, and the caller still has to deal with it.
    if (cleaning_up_ || !container || entity.get_parent() != container ||
        entity.is_queued_for_deletion())
        return false;
    // Removing the child hands over its ownership, so the kept store owns the entity until
    // `spawn_entity` takes it out again.
    kept_.keep(container->remove_child(&entity));
    return true;
}

// ---- the wave's end
// ------------------------------------------------------------------------------------

void EntitySpawner::clean_up_room() {
    // The flag goes up first, because the deaths below fire `died` handlers that must leave the
    // lists alone. No method here lowers it again.
    cleaning_up_ = true;
    structure_timer_->stop();
    spawn_timer_->stop();
    queue_to_spawn.clear();
    for (const auto& birth : births) {
        if (EntityBirth* b = birth.get()) b->queue_free();
    }
    for (auto* list : {&bosses, &enemies, &neutrals}) {
        // The loop runs over a copy, so whatever a death sets off can change the list without
        // breaking the iteration.
        for (const auto& unit : std::vector<engine::Handle<Unit>>(*list)) {
            if (Unit* u = unit.get()) u->die({}, true);
        }
    }
    for (const auto& structure : std::vector<engine::Handle<Entity>>(structures)) {
        if (Entity* s = structure.get()) s->die({}, true);
    }
}

}  // namespace game
