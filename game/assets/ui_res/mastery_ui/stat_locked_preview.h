#pragma once

#include "game/assets/ui_res/mastery_ui/stat_preview.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// "StatLockedPreview": the buy dialog of a node for sale, its price beside the talent (brass
// tokens; or talent points and crystals, each red while the player holds too few), Learn and
// Close. Learn asks the talent page named in the message to buy the node; the page closes the
// dialog. During the TALENT tutorial a finger points at Learn.
class StatLockedPreview : public StatPreview {
public:
    static constexpr const char* NAME = "StatLockedPreview";
    static constexpr const char* SUB_DIR = "/mastery_ui/";

    StatLockedPreview();

    void on_buy_pressed();

    engine::Button* buy_button() const { return buy_; }
    engine::Label* price_label() const { return price_label_; }
    engine::HBoxContainer* diamond_price() const { return diamond_row_; }
    engine::Label* diamond_label() const { return diamond_label_; }

protected:
    void show_node() override;

private:
    engine::Button* buy_ = nullptr;
    engine::TextureRect* price_icon_ = nullptr;
    engine::Label* price_label_ = nullptr;
    engine::HBoxContainer* diamond_row_ = nullptr;
    engine::Label* diamond_label_ = nullptr;
};

}  // namespace game
