#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/io/resource.h"

namespace game {

// The pictures of one stat key: the icon of stat lists and the small icon drawn inline in
// effect and weapon texts.
class StatData : public engine::Resource {
public:
    std::string stat_name;  // a stat key such as "stat_armor"
    std::string icon;
    std::string small_icon;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
