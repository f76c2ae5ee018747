#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/node.h"

namespace engine {
class Texture;
}

namespace game {

struct GameDRDifficulty;
struct ItemMasteryItem;
struct ItemRewardItem;

// Pictures and texts looked up from configuration rows: a reward's icon and name, the
// role-quality tags of the characters, a talent's icon and text, and the zones' enemy skins.
// Only the enemy skins are kept (every spawned enemy asks for one), a missing one as none: the
// shipped pictures do not change while the game runs.
class ResourceManager : public engine::Node {
public:
    // A zone's skin of an enemy kind: this folder, the zone's `map_enemies`, the enemy scene's
    // file name, ".svg".
    static constexpr std::string_view ENEMY_IMAGE_FOLDER = "res://entities/units/enemies/img_res/";
    // A reward's icon: this folder, the row's `icon_key`, ".svg".
    static constexpr std::string_view REWARD_ICON_FOLDER = "res://ui/rewards/";
    static constexpr std::string_view FALLBACK_ICON = "res://ui/rewards/icon_gift_closed.svg";
    static constexpr std::string_view REWARD_QUALITY_FRAME = "res://ui/rewards/reward_frame.svg";
    // The role-quality tags: the folder, "role_tag_" or "role_tag_small_", the quality, ".svg".
    static constexpr std::string_view ROLE_TAG_FOLDER = "res://ui/roles/";
    // A talent's own icon: the folder, its `mastery_icon_key`, ".svg".
    static constexpr std::string_view MASTERY_ICON_FOLDER = "res://ui/mastery/";

    ResourceManager() : engine::Node("ResourceManager") {}

    static std::string enemy_image_path(std::string_view enemies_res,
                                        std::string_view enemy_file_name);
    // None for the player, and for a skin that does not exist.
    std::shared_ptr<engine::Texture> get_enemy_image(std::string_view enemies_res,
                                                     std::string_view enemy_file_name);

    // The large and the small role-quality tag; none for a quality without a picture.
    std::shared_ptr<engine::Texture> get_character_tag_quality_texture(int64_t idx) const;
    std::shared_ptr<engine::Texture> get_character_tag_quality_small_icon(int64_t idx) const;
    // A character or piece row shows its character's picture (its `icon`, or `piece_icon`),
    // any other row the picture of its `icon_key`; the fallback icon when there is none.
    std::shared_ptr<engine::Texture> get_rewardIconTexture_by_rewardItem(
        const ItemRewardItem& config) const;
    // The fallback icon too for an id without a row.
    std::shared_ptr<engine::Texture> get_rewardIconTexture_by_reward_id(int64_t reward_id) const;
    std::shared_ptr<engine::Texture> get_rewardQualityTexture_by_rewardItem(
        const ItemRewardItem& config) const;
    // The translation key of the reward's name.
    static std::string get_rewardNameI8n_by_rewardItem(const ItemRewardItem& config);
    std::shared_ptr<engine::Texture> get_difficultyIconTexture_by_difficulty(
        const GameDRDifficulty& config) const;
    std::shared_ptr<engine::Texture> get_sign_rewardQualityTexture(int tier) const;

    // A talent's text with "{0}" replaced by `value`.
    std::string get_masterydescI8n_by_gamemastery(const ItemMasteryItem& config,
                                                  std::string_view value) const;
    // The small icon of the talent's stat, else the talent's own icon.
    std::shared_ptr<engine::Texture> get_masteryIconTexture_by_gamemastery(
        const ItemMasteryItem& config) const;
    static std::string get_masteryNameI8n_by_gamemastery(const ItemMasteryItem& config);

private:
    // The picture at `path`, or none when there is no such file.
    std::shared_ptr<engine::Texture> load_if_there(const std::string& path) const;
    std::shared_ptr<engine::Texture> or_fallback(std::shared_ptr<engine::Texture> texture) const;

    // A zone's skin of a kind, looked up by views: a birth asks without making a string.
    struct SkinKey {
        std::string zone, kind;
    };
    struct SkinOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            using Views = std::pair<std::string_view, std::string_view>;
            return Views(a.zone, a.kind) < Views(b.zone, b.kind);
        }
    };
    struct SkinKeyView {
        std::string_view zone, kind;
    };
    std::map<SkinKey, std::shared_ptr<engine::Texture>, SkinOrder> enemy_images_;
};

}  // namespace game
