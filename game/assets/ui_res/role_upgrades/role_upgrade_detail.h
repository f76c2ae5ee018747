#pragma once

#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class EffectDetails;

// A stat row of the robot's detail panel: the stat's picture, name and whole value in the run
// state, green above 0 and red below; dodge shows its cap when it is over it, health its cap
// when it has one.
class EffectStatContainer : public engine::HBoxContainer {
public:
    explicit EffectStatContainer(std::string stat_key);

    std::string key;
    int64_t c_id = 0;
    int64_t c_level = 0;

    void show_stat(int64_t character_id, int64_t level);
    void update_stat();

    engine::Label* title() const { return title_; }
    engine::Label* value() const { return value_; }

private:
    engine::TextureRect* icon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* value_ = nullptr;
};

// "role_upgrade_detail": everything about one robot, opened from the information block with
// {"character_id": id}: its picture, tag and name, its effects up to its quality and its stats.
class RoleUpgradeDetail : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::ROLE_DETAIL;
    static constexpr const char* SUB_DIR = panel_names::ROLE_DETAIL_DIR;

    RoleUpgradeDetail();

    int64_t detail_character_id = 0;
    std::vector<EffectStatContainer*> all_stats;

    void open(const engine::Dictionary& msg) override;

    EffectDetails* effect_details() const { return effect_details_; }
    engine::BaseButton* close_control() const override;

private:
    engine::TextureRect* role_container_ = nullptr;
    engine::TextureRect* role_tag_ = nullptr;
    engine::Label* tag_label_ = nullptr;
    EffectDetails* effect_details_ = nullptr;
    engine::BaseButton* close_ = nullptr;
};

}  // namespace game
