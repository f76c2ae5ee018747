#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/singletons/characters.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace engine {
class BaseButton;
class Control;
class Label;
class ProgressBar;
class TextureRect;
}  // namespace engine

namespace game {

// One robot's card on the character tab: its quality frame and picture, the lock while it is
// not built, and the progress toward its next step (pieces, or advert views for a robot built
// by adverts). Pressing it selects the robot; the tab decides what follows.
//
// Made by the character tab for each active robot, and freed with it.
class ItemRoleUpgrade : public MyTextureButton {
public:
    static constexpr double SIZE = 220;
    static constexpr int64_t SHINE_FROM_QUALITY = 3;
    static constexpr double SHINE_PERIOD = 5.0;
    static constexpr double SHINE_SPEED = 1.4;
    static constexpr double PRESS_BLEND = 0.1;

    ItemRoleUpgrade();

    CharacterRecord data;
    std::string ad_id;
    int64_t _target_pieces = 0;

    int64_t character_id() const;
    // Fills the card and puts its robot into the run state.
    void show_info(const CharacterRecord& record);
    void refresh_info();
    void selected();
    void unselected();
    void unlock_anim();
    void _on_ItemRoleUpgrade_pressed();

    engine::Signal<int64_t> character_pressed;

    engine::TextureRect* quality_frame() const { return quality_frame_; }
    engine::Control* locked_icon() const;
    engine::Control* locked_mask() const { return locked_mask_; }
    engine::Control* locked_tip() const { return locked_tip_; }
    engine::Control* piece_frame() const;
    engine::Control* ad_frame() const;
    engine::Control* new_tip() const;
    engine::Control* sel_frame() const { return sel_frame_; }
    engine::ProgressBar* progress() const { return progress_; }
    engine::Label* progress_label() const { return progress_label_; }
    engine::BaseButton* progress_button() const { return progress_button_; }
    // The last of "unlock", "select" and "unselect" played.
    const std::string& last_animation() const { return last_animation_; }

protected:
    void _ready() override;

private:
    void play(const char* animation, double scale, double blend);
    void on_ad_event(const std::string& place, bool given);
    void on_character_piece(int64_t id);
    void on_progress_button_pressed();

    engine::TextureRect* quality_frame_ = nullptr;
    engine::TextureRect* locked_icon_ = nullptr;
    engine::Control* disabled_icon_ = nullptr;
    engine::Control* locked_mask_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::Control* reward_frame_ = nullptr;
    engine::TextureRect* new_tip_ = nullptr;
    engine::TextureRect* role_tag_ = nullptr;
    engine::Control* sel_frame_ = nullptr;
    engine::ProgressBar* progress_ = nullptr;
    engine::Label* progress_label_ = nullptr;
    engine::BaseButton* progress_button_ = nullptr;
    engine::Control* locked_tip_ = nullptr;
    engine::TextureRect* piece_frame_ = nullptr;
    engine::TextureRect* ad_frame_ = nullptr;
    std::string last_animation_;
};

}  // namespace game
