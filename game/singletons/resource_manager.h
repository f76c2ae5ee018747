#pragma once

#include <cstdint>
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

    // A robot's rarity tag by the character table's `role_quality`, large and small; none for
    // a class without a picture.
    static constexpr std::string_view ROLE_TAG_FOLDER = "res://assets/texture_new/ui_roles/";
    std::shared_ptr<engine::Texture> get_character_tag_quality_texture(int64_t role_quality);
    std::shared_ptr<engine::Texture> get_character_tag_quality_small_icon(int64_t role_quality);

private:
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> enemy_images_;
};

}  // namespace game
