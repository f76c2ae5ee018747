/*
 * Works out a walking direction from a snapshot of the wave and holds it on the four move actions.
 * The look step gathers positions, way adds up pushes from dangers and edges and the pull of one
 * pickup, and press turns the result into action strengths. The way step reads nothing but its
 * argument, so it can be run on made-up surroundings.
 */
#include "game/autoplay/steering.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/main/run_loot.h"
#include "game/main/run_scene.h"
#include "game/projectiles/enemy_projectile.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// The push of one danger at `from`: away from it, growing from 0 at the radius to `weight`
// on top of it.
engine::Vector2 push_of(engine::Vector2 player, engine::Vector2 from, double weight) {
    const engine::Vector2 away = player - from;
    const double distance = away.length();
    // Beyond the radius nearness would be negative, and its square would push again.
    if (distance >= Steering::DANGER_RADIUS) return {};
    const double nearness = 1 - distance / Steering::DANGER_RADIUS;
    // Right on top of it any way out will do; the arena's middle is as good as any.
    const engine::Vector2 out = distance > 1e-6 ? away / distance : engine::Vector2{1, 0};
    // Squared, so the push climbs steeply close in: at 210 of 420, nearness 0.5 gives a quarter of
    // the weight, 0.25 for a body and 0.625 for a shot.
    return out * (weight * nearness * nearness);
}

// The push of one edge pair on one axis: positive away from the low edge, negative from the
// high one.
double edge_push(double at, double low, double high) {
    double push = 0;
    if (at - low < Steering::EDGE_MARGIN)
        push += 1 - std::max(0.0, at - low) / Steering::EDGE_MARGIN;
    if (high - at < Steering::EDGE_MARGIN)
        push -= 1 - std::max(0.0, high - at) / Steering::EDGE_MARGIN;
    // Halfway into the margin, 110 of 220, gives 1; on the edge or past it gives 2, twice the push
    // of a body right on top of the player.
    return push * 2;
}

template <class T>
void add_positions(const std::vector<engine::Handle<T>>& from, std::vector<engine::Vector2>& to) {
    // Freed handles and nodes outside the tree are skipped, since neither has a place in the
    // arena.
    for (const auto& handle : from) {
        if (const T* node = handle.get(); node && node->is_inside_tree())
            to.push_back(node->get_global_position());
    }
}

}  // namespace

engine::Vector2 Steering::way(const Surroundings& around) {
    engine::Vector2 flee;
    for (const engine::Vector2& body : around.bodies) flee += push_of(around.player, body, 1);
    for (const engine::Vector2& shot : around.shots)
        flee += push_of(around.player, shot, SHOT_WEIGHT);

    // Stays zero without pickups. Distance chooses the pickup but not the strength, so a single
    // body outweighs the pull once it is nearer than about 171.
    engine::Vector2 pull;
    double nearest = std::numeric_limits<double>::infinity();
    for (const engine::Vector2& pickup : around.pickups) {
        const double distance = around.player.distance_to(pickup);
        if (distance < nearest) {
            nearest = distance;
            pull = around.player.direction_to(pickup) * PICKUP_PULL;
        }
    }

    const engine::Vector2 edges{edge_push(around.player.x, around.arena_min.x, around.arena_max.x),
                                edge_push(around.player.y, around.arena_min.y, around.arena_max.y)};
    // Forces are summed, so opposite ones can cancel and leave the player standing.
    const engine::Vector2 way = flee + pull + edges;
    // A faint wish is no reason to walk: it would only jitter on the spot.
    if (way.length() < 0.05) return {};
    // Strength is dropped here: any way that passes the threshold is walked at full tilt. A lone
    // body must come within about 326 to pass it, where its push reaches 0.05.
    return way.normalized();
}

Steering::Surroundings Steering::look(const RunScene& scene) {
    Surroundings around;
    // Without a player the position stays at its default; the pilot checks for one before looking.
    if (const Player* player = scene._player.get()) around.player = player->get_global_position();
    if (const EntitySpawner* spawner = scene.spawner()) {
        add_positions(spawner->enemies, around.bodies);
        add_positions(spawner->bosses, around.bodies);
    }
    if (const engine::Node* shots = scene.get_node_or_null("Projectiles")) {
        for (const engine::Node* child : shots->get_children()) {
            const auto* shot = dynamic_cast<const EnemyProjectile*>(child);
            // A released shot can still be a child of the node but is no longer a danger.
            if (shot && !shot->is_released()) around.shots.push_back(shot->get_global_position());
        }
    }
    add_positions(scene.loot()->_golds, around.pickups);
    add_positions(scene.loot()->_gold_coins, around.pickups);
    add_positions(scene.loot()->_consumables, around.pickups);
    if (const auto* zones = service<ZoneService>(scene)) {
        around.arena_min = zones->current_zone_min_position;
        around.arena_max = zones->current_zone_max_position;
    }
    return around;
}

// Its own source keeps the pilot's presses apart from those made under other sources.
Steering::Steering(engine::Input& input) : input_(input), source_(engine::Input::new_source()) {}

// Each axis drives two opposite actions, and the one not wanted is released, so turning round
// leaves no old press. For (0.6, -0.8) right is held at 0.6 and up at 0.8, while left and down are
// let go.
void Steering::press(engine::Vector2 direction) {
    const auto hold = [this](const char* action, double strength) {
        if (strength > 0) {
            input_.action_press(action, std::min(strength, 1.0), source_);
        } else {
            input_.action_release(action, source_);
        }
    };
    hold("ui_right", direction.x);
    hold("ui_left", -direction.x);
    hold("ui_down", direction.y);
    hold("ui_up", -direction.y);
}

// A zero direction has no positive strength, so all four actions are released.
void Steering::release() { press({}); }

}  // namespace game
