#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Label;
class ProgressBar;
class TextureRect;
}  // namespace engine

namespace game {

class EffectDetails;
class QualityStars;
class MyMenuButton;
class RoleUpgradeStat;

// The character tab's information block: the robot in detail, with its picture, rarity tag,
// quality, level and what its next level adds, or, while it is not built, what building it
// grants. Select makes it the robot of the next runs; the detail control opens its full list
// of effects and stats. Filling it puts the robot into the run state, so that every number it
// shows is the one a run with it would start with.
class RoleInfoPanel : public engine::HBoxContainer {
public:
    static constexpr const char* DETAIL_PANEL = panel_names::ROLE_DETAIL;
    static constexpr const char* DETAIL_SUB_DIR = panel_names::ROLE_DETAIL_DIR;

    struct QualityLook {
        const char* text;
        const char* colour;
    };
    // The quality's name and colour; any other quality reads as the first.
    static QualityLook quality_look(int64_t quality);

    RoleInfoPanel();

    CharacterRecord c_config;

    void show_info(int64_t character_id);
    void check_show_select_tutorial();
    void on_select_pressed();
    void on_detail_pressed();

    // The block's own free unlock, which nothing shows: the tab takes it for its robot.
    engine::Signal<> direct_unlock_pressed;

    MyMenuButton* select_button() const { return select_; }
    MyMenuButton* detail_button() const { return detail_; }
    MyMenuButton* unlock_button() const { return unlock_; }
    engine::TextureRect* icon_selected() const { return icon_selected_; }
    engine::Label* name1() const { return name1_; }
    engine::Label* name_label1() const { return name_label1_; }
    engine::Label* name_label2() const { return name_label2_; }
    engine::Label* level_label() const { return level_label_; }
    engine::ProgressBar* level_progress() const { return level_progress_; }
    engine::Label* quality_text() const { return quality_text_; }
    engine::Label* tag_label() const { return tag_label_; }
    RoleUpgradeStat* role_stat1() const { return stat1_; }
    RoleUpgradeStat* role_stat2() const { return stat2_; }
    EffectDetails* effect_details() const { return effect_details_; }
    engine::VBoxContainer* unlocked_group() const { return unlocked_; }
    engine::Label* disabled_group() const { return disabled_; }
    // How many stars are lit.
    int64_t lit_stars() const;

private:
    void show_next_level(Characters& characters, int64_t id, int64_t level);
    void pop_in_selected();

    engine::TextureRect* role_container_ = nullptr;
    engine::TextureRect* role_tag_ = nullptr;
    engine::Label* tag_label_ = nullptr;
    engine::TextureRect* icon_selected_ = nullptr;
    engine::Label* name1_ = nullptr;
    MyMenuButton* select_ = nullptr;
    MyMenuButton* unlock_ = nullptr;
    MyMenuButton* detail_ = nullptr;
    engine::Label* name_label1_ = nullptr;
    engine::Label* name_label2_ = nullptr;
    engine::Label* quality_text_ = nullptr;
    QualityStars* stars_ = nullptr;
    engine::Label* level_label_ = nullptr;
    engine::ProgressBar* level_progress_ = nullptr;
    RoleUpgradeStat* stat1_ = nullptr;
    RoleUpgradeStat* stat2_ = nullptr;
    EffectDetails* effect_details_ = nullptr;
    engine::VBoxContainer* unlocked_ = nullptr;
    engine::Label* disabled_ = nullptr;
};

}  // namespace game
