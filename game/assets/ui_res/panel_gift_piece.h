#pragma once

#include <cstdint>
#include <string>

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

class PanelClose;

// "PanelGiftPiece": the daily gift of random robot pieces, 2 to 5 (each amount as likely), for
// the "Daily_Fragments" advert, once a morning. The advert's reward pays at once (the tip only
// shows it), marks the day's gift taken and closes the panel; the home page then hides its
// button. Message: `gained`, whether today's gift is taken already (then only a way out shows).
class PanelGiftPiece : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::GIFT_PIECE;
    static constexpr const char* KEY_GAINED = "gained";
    static constexpr int64_t min_amount = 2;
    static constexpr int64_t max_amount = 5;

    PanelGiftPiece();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    engine::Button* gain_button() const { return gain_; }
    engine::Button* close_button() const { return close_button_; }
    engine::Label* amount_label() const { return amount_label_; }

protected:
    void _ready() override;

private:
    void on_ad_event(const std::string& place, bool given);

    engine::TextureRect* icon_ = nullptr;
    engine::Label* amount_label_ = nullptr;
    engine::Button* gain_ = nullptr;
    engine::Button* close_button_ = nullptr;
    PanelClose* close_widget_ = nullptr;
    bool paid_ = false;
};

}  // namespace game
