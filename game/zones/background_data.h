#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "engine/math/color.h"

namespace game {

// A look of the arena: the floor tile, the outline colour (also the running-smoke colour) and
// the picture the options show.
class BackgroundData : public engine::Resource {
public:
    std::string name;  // listed by the options; stored in lower case in the run snapshot
    std::string icon;
    engine::Color outline_color = engine::colors::WHITE;
    std::string tiles_sprite;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
