/*
 * Ties three scene paths to the factories that build their screens, and lists the same paths for
 * callers that want to visit them. Both functions must name the same scenes, or a listed path
 * would have no factory.
 */
#include "game/ui/menus/pages/legacy_scenes.h"

#include <memory>

#include "game/singletons/menu_data.h"
#include "game/ui/menus/pages/title_pages.h"
#include "game/ui/menus/run/character_selection.h"
#include "game/ui/menus/run/zone_selection.h"

namespace game {

std::vector<std::string> legacy_scene_paths(const MenuData& paths) {
    return {TitlePages::PATH, ZoneSelection::PATH, paths.character_selection_scene};
}

void register_legacy_scenes(engine::SceneRegistry& scenes, const MenuData& paths) {
    // The factories capture nothing, so they do not depend on `paths` outliving this call.
    scenes.add(TitlePages::PATH, [] { return std::make_unique<TitlePages>(); });
    scenes.add(ZoneSelection::PATH, [] { return std::make_unique<ZoneSelection>(); });
    scenes.add(paths.character_selection_scene,
               [] { return std::make_unique<CharacterSelection>(); });
}

}  // namespace game
