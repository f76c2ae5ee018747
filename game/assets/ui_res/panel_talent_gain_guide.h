#pragma once

#include <cstdint>

#include "game/assets/ui_res/board_panel.h"

namespace engine {
class Button;
class RichTextLabel;
}  // namespace engine

namespace game {

// "PanelTalentGainGuide": opened by the mastery service with {"amount": price} when a high
// talent costs more talent points than the player holds. It tells how many are missing, in red,
// and Go leads to the home tab, where the challenges that pay them start; Close only closes.
class PanelTalentGainGuide : public BoardPanel {
public:
    static constexpr const char* NAME = "PanelTalentGainGuide";
    static constexpr int64_t HOME_TAB = 2;

    PanelTalentGainGuide();

    void open(const engine::Dictionary& msg) override;
    void on_go_pressed();

    // Talent points still needed for the price.
    int64_t missing = 0;

    engine::RichTextLabel* guide_text() const { return text_; }
    engine::Button* go_button() const { return go_; }
    engine::BaseButton* close_control() const override;

private:
    engine::RichTextLabel* text_ = nullptr;
    engine::Button* go_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace game
