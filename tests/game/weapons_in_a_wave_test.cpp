// The player's weapons, melee and ranged, kill the enemies walking at it in a headless wave.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/entities/entity.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/singletons/item_service.h"
#include "support/run_scene_fixture.h"

namespace {

using test_support::RunSceneTest;

TEST_F(RunSceneTest, ThePlayersMeleeAndRangedWeaponsKillTheWalkingEnemies) {
    struct Case {
        const char* scene_folder;
    };
    int killed = 0;  // outlives the scenes that count into it
    for (const Case& c : {Case{"weapons/melee/"}, Case{"weapons/ranged/"}}) {
        SCOPED_TRACE(c.scene_folder);
        killed = 0;
        game::RunScene* run_scene = load();
        ASSERT_NE(run_scene, nullptr);
        game::Player* player = run_scene->_player.get();
        ASSERT_NE(player, nullptr);
        // Only the weapons of the case fight.
        for (const auto& carried : std::vector(player->weapon_datas))
            player->remove_weapon(carried);
        for (const auto& weapon : get<game::ItemService>().weapons) {
            if (weapon->scene.starts_with(c.scene_folder) && player->get_nb_weapons() < 4)
                player->add_weapon(weapon);
        }
        run_scene->spawner()->enemy_spawned.connect(
            run_scene, [&killed, run_scene](engine::Node* n) {
                if (auto* enemy = dynamic_cast<game::Entity*>(n))
                    enemy->died.connect(run_scene, [&killed](game::Entity*) { ++killed; });
            });
        play(15);
        EXPECT_GT(killed, 0);
    }
}

}  // namespace
