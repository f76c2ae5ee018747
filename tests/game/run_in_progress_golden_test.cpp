// A seeded fight with a full loadout leaves the run exactly as it always left it: the fight's
// outcome and the snapshot the save file would keep of the run in progress are compared with
// the copy kept in tests/game/golden/fight_run/. A change that is meant to alter the fight or
// the stored form rewrites the copy with
//   KELB_UPDATE_GOLDEN=1 build/dev/tests/game_tests --gtest_filter='RunInProgressGolden.*'
// and the diff of the copy is reviewed with the change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/json.h"
#include "game/entities/entity.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "support/run_scene_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path golden_file() {
    return fs::path(KELB_TESTS_DIR) / "game" / "golden" / "fight_run" / "run.txt";
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class RunInProgressGolden : public test_support::RunSceneTest {};

TEST_F(RunInProgressGolden, ASeededFightLeavesTheRunItAlwaysLeft) {
    auto& catalogue = get<game::ItemService>();
    run().add_character(catalogue.characters[1], 10001);
    run().add_weapon(catalogue.weapons[0], true);
    for (size_t i = 1; i < catalogue.weapons.size() && run().has_weapon_slot_available(); i += 3)
        run().add_weapon(catalogue.weapons[i]);
    // Every third item, so that many rules of the table are written and read in the fight.
    for (size_t i = 0; i < catalogue.items.size(); i += 3) run().add_item(catalogue.items[i]);
    run().add_gold(40);
    int born = 0;
    int killed = 0;  // outlive the scene that counts into them
    game::RunScene* run_scene = load();
    ASSERT_NE(run_scene, nullptr);
    run_scene->spawner()->enemy_spawned.connect(run_scene, [&](engine::Node* n) {
        ++born;
        if (auto* enemy = dynamic_cast<game::Entity*>(n))
            enemy->died.connect(run_scene, [&killed](game::Entity*) { ++killed; });
    });
    play(first_wave_duration() - 1);
    ASSERT_GT(killed, 0) << "the fight has no deaths to compare";

    std::ostringstream out;
    out << "wave " << run().current_wave << " level " << run().current_level << " xp "
        << run().current_xp << " gold " << run().gold << " enemies " << born << " killed " << killed
        << "\n";
    if (auto* player = dynamic_cast<game::Player*>(run().player.get())) {
        out << "player health " << player->current_stats.health << " at "
            << player->get_position().x << "," << player->get_position().y << "\n";
    }
    auto& progress = get<game::ProgressData>();
    progress.current_run_state = run().get_state();
    out << engine::json::stringify(progress.serialize_run_state(), " ") << "\n";
    const std::string written = out.str();

    if (std::getenv("KELB_UPDATE_GOLDEN")) {
        fs::create_directories(golden_file().parent_path());
        std::ofstream(golden_file(), std::ios::binary) << written;
        GTEST_SKIP() << "golden file rewritten: " << golden_file();
    }
    ASSERT_TRUE(fs::exists(golden_file())) << "no golden file " << golden_file();
    EXPECT_EQ(written, slurp(golden_file()));
}

}  // namespace
