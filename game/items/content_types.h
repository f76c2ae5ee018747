#pragma once

#include "engine/io/resource.h"

namespace game {

// Lets the resource loader build every content type of the game from its JSON files ("type":
// "CharacterData", "Effect", ...).
void register_content_types(engine::ResourceLoader& loader);

}  // namespace game
