#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/scene_pool.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "game/effects/effects_table.h"
#include "game/items/consumable_data.h"
#include "game/items/pickups/item.h"
#include "game/items/pickups/pickup_keeper.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/zones/entity_type.h"

namespace engine {
class Control;
class Node2D;
class Texture;
}  // namespace engine

namespace game {

class Consumable;
class Gold;
class GoldCoin;
class Item;
class RangedWeaponStats;
class RunScene;
class Unit;

// A wave's kills and loot, owned by the run scene (its node "Loot"): a kill fires the run's
// on-death effects and drops gold, coins and consumables around the corpse; what the player
// picks up pays materials, experience and coins, and queues item boxes for the wave's end.
// The scene wires it: the units' deaths come in through the scene, which also tells the wave's
// end of a boss's fall.
class RunLoot : public PickupKeeper {
public:
    static constexpr int64_t MAX_GOLDS = 50;

    explicit RunLoot(RunScene& scene);

    // ---- set in the scene: the collectors of leftover gold and coins and the pickups by scene
    // path, the pictures a gold draws one of, and the sounds of a gold or coin picked up (the
    // alternative ones under "alt_gold_sounds")
    std::string gold_bag_scene{GOLD_BAG_SCENE};
    std::string gold_coin_bag_scene{GOLD_COIN_BAG_SCENE};
    std::string gold_scene{GOLD_SCENE};
    std::string gold_coin_scene{GOLD_COIN_SCENE};
    std::string consumable_scene{CONSUMABLE_SCENE};
    std::vector<std::shared_ptr<engine::Texture>> gold_sprites;
    std::vector<std::shared_ptr<engine::AudioStream>> gold_pickup_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> gold_alt_pickup_sounds;
    void load_loot_resources();

    // ---- the collectors of leftovers, children of the scene that stand under the markers of
    // the bonus-gold and coin counters
    engine::Handle<engine::Node2D> _gold_bag;
    engine::Handle<engine::Node2D> _gold_coin_bag;
    void create_collectors();
    void place_collectors();
    engine::Vector2 get_gold_bag_pos() const;
    engine::Vector2 get_gold_coin_bag_pos() const;

    // ---- the wave's loot
    // The wave's pickups lying on the ground, in the order they dropped; a pickup leaves its
    // list when it is picked up.
    std::vector<engine::Handle<Gold>> _golds;
    std::vector<engine::Handle<GoldCoin>> _gold_coins;
    std::vector<engine::Handle<Consumable>> _consumables;
    // Item boxes and other consumables picked up, for the wave's end.
    std::vector<std::shared_ptr<ConsumableData>> _consumables_to_process;
    int64_t _items_spawned_this_wave = 0;
    // The effective numbers of each "projectiles_on_death" entry's authored numbers, computed at
    // the first kill that needs them; every stat reload empties it.
    std::map<std::shared_ptr<const RangedWeaponStats>, std::shared_ptr<RangedWeaponStats>>
        _proj_on_death_stat_cache;

    // ---- kills
    // An enemy's death: the run's kill count, its on-death effects, its loot and the counters.
    void on_enemy_killed(Unit& enemy, bool is_boss);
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

    // ---- pickups, from each pickup's `picked_up`
    void on_gold_picked_up(Item* gold);
    void on_gold_coin_picked_up(Item* gold_coin);
    void on_consumable_picked_up(Item* consumable);
    // A collected gold or coin waits here for the next drop of its scene.
    bool keep_for_reuse(Item& pickup) override;

    engine::Signal<std::shared_ptr<ConsumableData>> consumable_to_process_added;

private:
    // An instance of a collector's scene, or a plain node of that name when it has none.
    engine::Node2D* add_collector(const std::string& scene, const char* name);
    engine::Vector2 world_point_under(const engine::Control* marker) const;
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
    void play_gold_pickup_sound();

    // A gold or coin of `scene`: one collected earlier, put back in a new one's state, or a new
    // instance.
    template <class T>
    std::unique_ptr<T> take_pickup(const std::string& scene);
    // Adds the oldest scattered pickup still waiting to its container.
    void add_next_scattered();

    // A pickup that dropped during the step and joins its container at the step's end.
    struct Scattered {
        std::unique_ptr<Item> pickup;
        engine::Handle<engine::Node2D> into;
        std::shared_ptr<engine::Texture> texture;
    };

    RunScene& scene_;
    engine::ScenePool kept_pickups_;
    std::vector<std::pair<std::string, std::string>> kept_names_;  // a scene as named, as kept
    std::vector<Scattered> scattered_;  // in the order they dropped, from `next_scattered_` on
    size_t next_scattered_ = 0;
};

}  // namespace game
