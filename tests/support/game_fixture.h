#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effects/effect.h"
#include "game/game_root.h"
#include "game/items/item_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/run_data.h"
#include "support/engine_fixture.h"

namespace test_support {

// A fresh engine with a fresh game: every service built from the shipped content, as the game
// starts, its stand-in adverts watched to their end by themselves (a rewarded one pays about
// four frames after it is asked for). Step the tree by hand.
class GameTest : public EngineTest {
protected:
    GameTest()
        : root_(std::make_unique<game::GameRoot>(eng(), [](game::DebugService& debug) {
              debug.ad_outcome = game::AdOutcome::REWARD;
          })) {}

    template <class T>
    T& get() {
        return root_->get<T>();
    }
    game::RunData& run() { return get<game::RunData>(); }
    // The number at a key of the run's effects table.
    double table(const std::string& key) { return run().effects.get(key).to_real(); }

    std::unique_ptr<game::GameRoot> root_;
};

// Content built in code for tests.
inline std::shared_ptr<game::Effect> make_effect(std::string key, int64_t value) {
    auto e = std::make_shared<game::Effect>();
    e->key = std::move(key);
    e->value = value;
    return e;
}

inline std::shared_ptr<game::WeaponData> make_weapon(
    std::string my_id, std::string weapon_id,
    std::vector<game::WeaponClass> classes = {game::WeaponClass::GUN},
    game::WeaponType type = game::WeaponType::RANGED, game::Tier tier = game::Tier::COMMON) {
    auto w = std::make_shared<game::WeaponData>();
    w->my_id = std::move(my_id);
    w->weapon_id = std::move(weapon_id);
    w->weapon_classes = std::move(classes);
    w->type = type;
    w->tier = tier;
    return w;
}

inline std::shared_ptr<game::ItemData> make_item(
    std::string my_id, std::vector<std::shared_ptr<game::Effect>> effects = {}) {
    auto i = std::make_shared<game::ItemData>();
    i->my_id = std::move(my_id);
    i->name = "ITEM_" + i->my_id;
    i->effects = std::move(effects);
    return i;
}

}  // namespace test_support
