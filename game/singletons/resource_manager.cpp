/*
 * Turns configuration rows and ids into pictures and display texts. Picture lookups build or fetch
 * a path and end in `load_if_there`, which answers null for an empty or missing path; reward icons
 * then pass through `or_fallback`, so they show the gift icon instead. Enemy skins alone go
 * through a cache. Services are looked up on every call, and an absent one leads to the same null
 * or fallback as a missing picture.
 */
#include "game/singletons/resource_manager.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/render/textures.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/item_service.h"
#include "game/singletons/service_access.h"

namespace game {

std::string ResourceManager::enemy_image_path(std::string_view enemies_res,
                                              std::string_view enemy_file_name) {
    return std::string(ENEMY_IMAGE_FOLDER) + std::string(enemies_res) + "/" +
           std::string(enemy_file_name) + ".svg";
}

std::shared_ptr<engine::Texture> ResourceManager::get_enemy_image(
    std::string_view enemies_res, std::string_view enemy_file_name) {
    if (enemy_file_name == "player") return nullptr;
    // The lookup key only borrows the caller's text; `SkinOrder` compares it directly with the
    // stored keys, so strings are built only on a miss.
    const SkinKeyView key{enemies_res, enemy_file_name};
    if (auto found = enemy_images_.find(key); found != enemy_images_.end()) return found->second;
    auto picture = load_if_there(enemy_image_path(enemies_res, enemy_file_name));
    // A null picture is stored too, so a skin that does not exist is searched for once per zone
    // and kind, not at every spawn.
    enemy_images_.emplace(SkinKey{std::string(enemies_res), std::string(enemy_file_name)}, picture);
    return picture;
}

std::shared_ptr<engine::Texture> ResourceManager::load_if_there(const std::string& path) const {
    engine::Engine& eng = engine_of(*this);
    if (path.empty() || !eng.resources().exists(path)) return nullptr;
    return eng.textures().load(path);
}

std::shared_ptr<engine::Texture> ResourceManager::or_fallback(
    std::shared_ptr<engine::Texture> texture) const {
    // The fallback icon is itself loaded by `load_if_there`, so the result is still null if that
    // file is absent.
    return texture ? texture : load_if_there(std::string(FALLBACK_ICON));
}

std::shared_ptr<engine::Texture> ResourceManager::get_character_tag_quality_texture(
    int64_t idx) const {
    return load_if_there(std::string(ROLE_TAG_FOLDER) + "role_tag_" + std::to_string(idx) + ".svg");
}

std::shared_ptr<engine::Texture> ResourceManager::get_character_tag_quality_small_icon(
    int64_t idx) const {
    return load_if_there(std::string(ROLE_TAG_FOLDER) + "role_tag_small_" + std::to_string(idx) +
                         ".svg");
}

std::shared_ptr<engine::Texture> ResourceManager::get_rewardIconTexture_by_rewardItem(
    const ItemRewardItem& config) const {
    const int64_t id = config.id;
    const bool character = Characters::is_character_by_rewardid(id);
    if (character || Characters::is_piece_by_rewardid(id)) {
        const auto* characters = service<Characters>(*this);
        // For character and piece rows `param` holds the character's id, and 0 counts as no
        // character.
        const int64_t character_id = config.param;
        const auto res = characters && character_id != 0
                             ? characters->get_character_res_by_id(character_id)
                             : nullptr;
        if (!res) return or_fallback(nullptr);
        // An empty path or a missing file ends in the fallback icon, just like an unknown
        // character.
        return or_fallback(load_if_there(character ? res->icon : res->piece_icon));
    }
    return or_fallback(load_if_there(std::string(REWARD_ICON_FOLDER) + config.icon_key + ".svg"));
}

std::shared_ptr<engine::Texture> ResourceManager::get_rewardIconTexture_by_reward_id(
    int64_t reward_id) const {
    const auto* app = service<App>(*this);
    const ItemRewardItem* row =
        app && app->config() ? app->config()->TbRewardItem.get(reward_id) : nullptr;
    return row ? get_rewardIconTexture_by_rewardItem(*row) : or_fallback(nullptr);
}

std::shared_ptr<engine::Texture> ResourceManager::get_rewardQualityTexture_by_rewardItem(
    const ItemRewardItem& /*config*/) const {
    // The row is not consulted: every reward gets the same frame, and no fallback is used if it is
    // missing.
    return load_if_there(std::string(REWARD_QUALITY_FRAME));
}

std::string ResourceManager::get_rewardNameI8n_by_rewardItem(const ItemRewardItem& config) {
    return config.name;
}

std::shared_ptr<engine::Texture> ResourceManager::get_difficultyIconTexture_by_difficulty(
    const GameDRDifficulty& /*config*/) const {
    return or_fallback(nullptr);
}

std::shared_ptr<engine::Texture> ResourceManager::get_sign_rewardQualityTexture(int tier) const {
    const auto* items = service<ItemService>(*this);
    // No fallback here: without the item service, or without the tier's picture, the caller gets
    // null.
    return items ? load_if_there(items->get_sign_texture_from_tier(tier)) : nullptr;
}

std::string ResourceManager::get_masterydescI8n_by_gamemastery(const ItemMasteryItem& config,
                                                               std::string_view value) const {
    std::string text = engine_of(*this).translation().tr(config.mastery_desc_key);
    const std::string marker = "{0}";
    // Only the first "{0}" is replaced, and a text without one is returned as it is. "Attack +{0}"
    // with "5" becomes "Attack +5".
    if (const size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

std::shared_ptr<engine::Texture> ResourceManager::get_masteryIconTexture_by_gamemastery(
    const ItemMasteryItem& config) const {
    const auto* items = service<ItemService>(*this);
    if (items) {
        // A stat icon that cannot be found falls through to the talent's own icon below, which may
        // be null as well.
        if (auto icon = load_if_there(items->get_stat_small_icon(config.mastery_type))) return icon;
    }
    return load_if_there(std::string(MASTERY_ICON_FOLDER) + config.mastery_icon_key + ".svg");
}

std::string ResourceManager::get_masteryNameI8n_by_gamemastery(const ItemMasteryItem& config) {
    std::string name = config.mastery_type;
    // `toupper` is undefined for negative values, which a plain `char` can hold, hence the cast to
    // unsigned first. Digits and underscores stay as they are: "max_hp" becomes "MAX_HP".
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace game
