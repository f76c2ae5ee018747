#pragma once

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class AnimationPlayer;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

// The toast: a short text that pops up in the middle of the screen and fades away by itself.
// Opened only through UI.show_tip_message; it is never closed, and a new text reuses it. It lets
// taps through and never counts as a panel that shows.
class PanelTipMessage : public engine::Control, public MessagePanel {
public:
    static constexpr const char* NAME = panel_names::TIP_MESSAGE;
    // How long a text stays before it has faded.
    static constexpr double SHOW_TIME = 2.0;

    PanelTipMessage();

    // "message_info": the text, already translated.
    void open(const engine::Dictionary& msg) override;

    engine::Label* label() const { return label_; }
    engine::AnimationPlayer* animation() const { return animation_; }

protected:
    void _enter_tree() override;

private:
    engine::PanelContainer* box_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::AnimationPlayer* animation_ = nullptr;
};

}  // namespace game
