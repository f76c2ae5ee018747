#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "game/main/run_scene.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/zone_service.h"
#include "support/game_fixture.h"

namespace test_support {

// A run of the selected zone (zone 1) ready to load its run scene, with a bare node standing in
// for the menus that runs leave to. The player has learnt to move, so that the movement
// tutorial's overlay does not hold the tree paused.
class RunSceneTest : public GameTest {
protected:
    RunSceneTest() {
        eng().scenes().add(get<game::MenuData>().title_screen_scene,
                           [] { return std::make_unique<engine::Node>("Title"); });
        get<game::ProgressData>().save_tutorial(game::TutorialManager::OPER_MOVEMENT);
        get<game::ZoneService>().current_zone = get<game::App>().create_selected_game_zone();
    }

    game::App& app() { return get<game::App>(); }
    game::DebugService& debug() { return get<game::DebugService>(); }
    game::ZoneService& zones() { return get<game::ZoneService>(); }
    // Loads the run scene for the run's current wave; its set-up runs in the step.
    game::RunScene* load() {
        EXPECT_EQ(tree().change_scene(game::RunScene::PATH), engine::Error::OK);
        step();
        return scene();
    }
    game::RunScene* scene() { return dynamic_cast<game::RunScene*>(tree().current_scene()); }
    std::string scene_path() {
        engine::Node* current = tree().current_scene();
        return current ? current->get_scene_file_path() : std::string();
    }
    void play(double seconds) { step(static_cast<int>(seconds * 60)); }
    double first_wave_duration() { return zones().current_zone->waves_data[0]->wave_duration; }
};

}  // namespace test_support
