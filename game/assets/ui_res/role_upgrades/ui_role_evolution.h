#pragma once

#include <array>
#include <memory>

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Label;
class ProgressBar;
class RichTextLabel;
class TextureRect;
}  // namespace engine

namespace game {

class CharacterData;
class MyMenuButton;
class QualityStars;

// "role_upgrades/ui_role_evolution": a built robot's quality steps, opened with
// {"character_id": id}. It shows the stars, the four steps above the first with what each adds,
// the pieces toward the next step and its crystal price; Evolve asks App for the step, which
// pays and saves it, and the screen draws itself again.
class UIRoleEvolution : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::ROLE_EVOLUTION;
    static constexpr const char* STEP_LOCKED =
        "res://assets/texture_new/ui_roles/property_locked.svg";
    static constexpr const char* STEP_REACHED =
        "res://assets/texture_new/ui_roles/property_unlock.svg";
    static constexpr int64_t FIRST_STEP = 2;

    UIRoleEvolution();

    int64_t detail_character_id = 0;
    std::shared_ptr<CharacterGrow> store;
    std::shared_ptr<CharacterData> character_res;

    void open(const engine::Dictionary& msg) override;
    void show_stars();
    void on_evolution_pressed();
    void on_return_pressed();

    engine::Label* quality_label() const { return quality_label_; }
    engine::ProgressBar* quality_progress() const { return quality_progress_; }
    MyMenuButton* evolution_button() const { return evolution_; }
    engine::Label* price_label() const { return price_label_; }
    engine::BaseButton* close_control() const override;
    engine::Control* step_lock(int64_t quality) const;
    engine::RichTextLabel* step_tip(int64_t quality) const;
    int64_t lit_stars() const;

private:
    struct Step {
        engine::TextureRect* image = nullptr;
        engine::TextureRect* lock = nullptr;
        engine::RichTextLabel* tip = nullptr;
    };

    engine::TextureRect* role_icon_ = nullptr;
    QualityStars* stars_ = nullptr;
    std::array<Step, 4> steps_{};
    engine::ProgressBar* quality_progress_ = nullptr;
    engine::TextureRect* piece_frame_ = nullptr;
    engine::Label* quality_label_ = nullptr;
    MyMenuButton* evolution_ = nullptr;
    engine::Label* price_label_ = nullptr;
    engine::BaseButton* return_ = nullptr;
};

}  // namespace game
