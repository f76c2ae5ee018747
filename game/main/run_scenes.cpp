/*
 * Ties the path of each scene around a run to a factory that makes a new instance of it.
 * register_run_scenes has to be called before the first change to one of these paths, because the
 * registry finds the scene to build by its path.
 */
#include "game/main/run_scenes.h"

#include <memory>

#include "game/UINew/game_end/game_end.h"
#include "game/UINew/panel_shop.h"
#include "game/UINew/panel_translation.h"
#include "game/UINew/select/panel_select_difficulty.h"
#include "game/UINew/select/panel_select_weapon.h"
#include "game/main/run_scene.h"

namespace game {

void register_run_scenes(engine::SceneRegistry& scenes) {
    scenes.add(RunScene::PATH, [] { return std::make_unique<RunScene>(); });
    scenes.add(PanelSelectWeapon::PATH, [] { return std::make_unique<PanelSelectWeapon>(); });
    scenes.add(PanelSelectDifficulty::PATH,
               [] { return std::make_unique<PanelSelectDifficulty>(); });
    scenes.add(PanelShop::PATH, [] { return std::make_unique<PanelShop>(); });
    scenes.add(GameEnd::PATH, [] { return std::make_unique<GameEnd>(); });
    scenes.add(PanelTranslation::PATH, [] { return std::make_unique<PanelTranslation>(); });
}

}  // namespace game
