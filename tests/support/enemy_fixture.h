#pragma once

#include <memory>
#include <vector>

#include "engine/scene2d/node2d.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_spawner.h"
#include "game/projectiles/enemy_projectile.h"
#include "game/singletons/zone_service.h"
#include "support/game_fixture.h"

namespace test_support {

// An arena of the first zone's size with its spawner and its player at the centre, no wave
// clock: enemies of the shipped kinds come as finished births (filed and heard by the spawner),
// or are made by hand and set up as the spawner would.
class EnemyTest : public GameTest {
protected:
    static constexpr engine::Vector2 ARENA{2048, 2240};

    EnemyTest() {
        get<game::ZoneService>().current_zone_max_position = ARENA;
        auto* scene = root()->add_child(std::make_unique<engine::Node2D>("Main"));
        entities_ = scene->add_new<engine::Node2D>("Entities");
        births_ = scene->add_new<engine::Node2D>("Births");
        spawner_ = scene->add_new<game::EntitySpawner>();
        spawner_->player_scene = eng().scenes().load(game::Player::SCENE);
        spawner_->init(entities_, births_, {0, 0}, ARENA, std::make_shared<game::WaveData>(),
                       nullptr);
    }

    game::Player* player() { return spawner_->player(); }
    std::shared_ptr<const engine::PackedScene> kind(int64_t number) {
        return eng().scenes().load(game::enemy_scene_path(number));
    }
    // A shipped kind born at `at`.
    template <class T = game::Enemy>
    T* spawn(int64_t number, engine::Vector2 at, game::EntityType type = game::EntityType::ENEMY) {
        spawner_->on_entity_birth_timeout(nullptr, type, kind(number), at, nullptr, -1, -1);
        auto& list = type == game::EntityType::BOSS ? spawner_->bosses : spawner_->enemies;
        return dynamic_cast<T*>(list.back().get());
    }
    // An enemy made by hand, placed and set up; the spawner hears its requests for enemies.
    template <class T>
    T* adopt(std::unique_ptr<T> enemy, engine::Vector2 at) {
        enemy->set_position(at);
        T* made = entities_->add_child(std::move(enemy));
        made->init({0, 0}, ARENA, player(), spawner_);
        made->wanted_to_spawn_an_enemy.connect(
            spawner_, &game::EntitySpawner::on_enemy_wanted_to_spawn_an_enemy);
        return made;
    }
    // The enemies' shots flying now.
    std::vector<game::EnemyProjectile*> bullets() const {
        std::vector<game::EnemyProjectile*> out;
        for (size_t i = 0; i < entities_->get_child_count(); ++i) {
            auto* bullet = dynamic_cast<game::EnemyProjectile*>(entities_->get_child(i));
            if (bullet && !bullet->is_queued_for_deletion()) out.push_back(bullet);
        }
        return out;
    }

    engine::Node2D* entities_ = nullptr;
    engine::Node2D* births_ = nullptr;
    game::EntitySpawner* spawner_ = nullptr;
};

}  // namespace test_support
