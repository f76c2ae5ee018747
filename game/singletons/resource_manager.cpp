#include "game/singletons/resource_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/textures.h"

namespace game {

std::string ResourceManager::enemy_image_path(std::string_view enemies_res,
                                              std::string_view enemy_file_name) {
    return std::string(ENEMY_IMAGE_FOLDER) + std::string(enemies_res) + "/" +
           std::string(enemy_file_name) + ".svg";
}

std::shared_ptr<engine::Texture> ResourceManager::get_enemy_image(
    std::string_view enemies_res, std::string_view enemy_file_name) {
    if (enemy_file_name == "player") return nullptr;
    std::string key = std::string(enemies_res) + "_" + std::string(enemy_file_name);
    if (auto found = enemy_images_.find(key); found != enemy_images_.end()) return found->second;
    engine::Engine& eng = engine_of(*this);
    const std::string path = enemy_image_path(enemies_res, enemy_file_name);
    if (!eng.resources().exists(path)) return nullptr;
    auto picture = eng.textures().load(path);
    if (!picture) return nullptr;
    enemy_images_.emplace(std::move(key), picture);
    return picture;
}

namespace {

std::shared_ptr<engine::Texture> picture_if_shipped(engine::Engine& eng, const std::string& path) {
    return eng.resources().exists(path) ? eng.textures().load(path) : nullptr;
}

}  // namespace

std::shared_ptr<engine::Texture> ResourceManager::get_character_tag_quality_texture(
    int64_t role_quality) {
    return picture_if_shipped(engine_of(*this), std::string(ROLE_TAG_FOLDER) + "role_tag_" +
                                                    std::to_string(role_quality) + ".svg");
}

std::shared_ptr<engine::Texture> ResourceManager::get_character_tag_quality_small_icon(
    int64_t role_quality) {
    return picture_if_shipped(engine_of(*this), std::string(ROLE_TAG_FOLDER) + "role_tag_small_" +
                                                    std::to_string(role_quality) + ".svg");
}

}  // namespace game
