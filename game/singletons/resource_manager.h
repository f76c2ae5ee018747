#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/node.h"

namespace engine {
class Texture;
}

namespace game {

// Pictures looked up by name for the fight: the zones' enemy skins. A skin that loads is kept
// and given again; one that is missing gives none and is asked for anew next time.
class ResourceManager : public engine::Node {
public:
    // A zone's skin of an enemy kind: this folder, the zone's `map_enemies`, the enemy scene's
    // file name, ".svg".
    static constexpr std::string_view ENEMY_IMAGE_FOLDER = "res://entities/units/enemies/img_res/";

    ResourceManager() : engine::Node("ResourceManager") {}

    static std::string enemy_image_path(std::string_view enemies_res,
                                        std::string_view enemy_file_name);
    // None for the player, and for a skin that does not exist.
    std::shared_ptr<engine::Texture> get_enemy_image(std::string_view enemies_res,
                                                     std::string_view enemy_file_name);

private:
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> enemy_images_;
};

}  // namespace game
