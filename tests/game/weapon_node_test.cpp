// The weapon nodes the player carries: every shipped weapon's scene at the path its data
// names, wearing its picture; entering, its own numbers lose a little critical damage and give
// its effective numbers; its highlighting follows the setting above the common tier; its cooldown
// is cut to one.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/scene2d/sprite.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_context_source.h"
#include "game/weapons/weapon_scenes.h"
#include "support/game_fixture.h"

namespace {

class WeaponNodeTest : public test_support::GameTest {};

TEST_F(WeaponNodeTest, EveryShippedWeaponHasItsSceneWearingItsPicture) {
    std::set<std::string> named;
    for (const auto& weapon : get<game::ItemService>().weapons) {
        SCOPED_TRACE(weapon->my_id);
        named.insert(weapon->scene);
        auto node = eng().scenes().instance(weapon->scene);
        auto* as_weapon = dynamic_cast<game::Weapon*>(node.get());
        ASSERT_NE(as_weapon, nullptr);
        root()->add_child(std::move(node));
        EXPECT_NE(as_weapon->sprite()->get_texture(), nullptr);
        as_weapon->queue_free();
    }
    // No scene is left over that no weapon names.
    EXPECT_EQ(named.size(), std::size(game::WEAPON_SCENES));
}

TEST_F(WeaponNodeTest, EnteringWorksOutItsNumbersFromItsOwnCopy) {
    const auto data = get<game::ItemService>().weapons.front();
    get<game::ProgressData>().settings.set("weapon_highlighting", true);
    auto node = std::make_unique<game::Weapon>();
    node->stats = data->stats->duplicate();
    node->weapon_id = data->weapon_id;
    node->weapon_classes = data->weapon_classes;
    node->tier = game::Tier::RARE;
    node->context = game::weapon_context(*root());
    game::Weapon* weapon = root()->add_child(std::move(node));
    EXPECT_DOUBLE_EQ(weapon->stats->crit_damage, data->stats->crit_damage - 0.2);
    ASSERT_NE(weapon->current_stats, nullptr);
    EXPECT_NE(weapon->current_stats, weapon->stats);
    EXPECT_TRUE(weapon->is_highlighted());
    // A common weapon has no outline to show.
    weapon->tier = game::Tier::COMMON;
    weapon->update_highlighting(true);
    EXPECT_FALSE(weapon->is_highlighted());
    weapon->_current_cooldown = 5 * weapon->full_cooldown();
    weapon->cut_cooldown();
    EXPECT_DOUBLE_EQ(weapon->_current_cooldown, weapon->full_cooldown());
    // Held while a revive is offered, its cooldown stands still.
    weapon->_stop_shoot = true;
    step(10);
    EXPECT_DOUBLE_EQ(weapon->_current_cooldown, weapon->full_cooldown());
    weapon->_stop_shoot = false;
    step(10);
    EXPECT_DOUBLE_EQ(weapon->_current_cooldown, weapon->full_cooldown() - 10);
}

}  // namespace
