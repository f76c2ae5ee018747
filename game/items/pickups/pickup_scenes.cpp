/*
 * Ties each pickup scene path to a factory in the scene registry, so that code holding only a path
 * can have a fresh pickup or collector node built through it.
 */
#include "game/items/pickups/pickup_scenes.h"

#include <memory>

#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/items/pickups/gold_bag.h"

namespace game {

void register_pickup_scenes(engine::SceneRegistry& scenes) {
    scenes.add(GOLD_SCENE, [] { return std::make_unique<Gold>(); });
    scenes.add(GOLD_COIN_SCENE, [] { return std::make_unique<GoldCoin>(); });
    scenes.add(CONSUMABLE_SCENE, [] { return std::make_unique<Consumable>(); });
    scenes.add(GOLD_BAG_SCENE, [] { return std::make_unique<GoldBag>(); });
    scenes.add(GOLD_COIN_BAG_SCENE, [] { return std::make_unique<GoldCoinBag>(); });
}

}  // namespace game
