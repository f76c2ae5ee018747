#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The tour of every screen, for looking at them and for catching the panels that break: on the
// title screen it shows each of the five tabs, then opens every registered panel in turn
// (`registered_panels`, on its own layer, with its sample message), lets it settle, writes a
// screenshot of it into `folder` ("tab_2.png", "add_power.png") and closes it again; last it
// changes to each of the older scenes no menu leads to (`legacy_scene_paths`) and shoots it.
// Opening panels saves and pays as in play, so it is meant for a throwaway player folder.
//
// It steps the engine itself, from a game root already built on `eng`, and tells each panel on
// the console. The faults, one line each: a panel that does not open, an error logged while a
// screen showed, a screenshot that cannot be written; none when all went well.
std::vector<std::string> run_panel_tour(engine::Engine& eng, const std::filesystem::path& folder);

}  // namespace game
